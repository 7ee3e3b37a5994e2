/*
 * Runs whole stories through the machine and compares a journal of "target@frame" entries with the
 * frames worked out by hand. Small helpers build the chapter as JSON, a recording executor writes
 * an entry for each command it gets and asks for the next one, and the launch callback adds the
 * "end@" entry. The tests step the host a fixed number of frames between the launch and the
 * checks, because neither a launch nor an advance runs inside its call. They cover the built-in
 * commands, timing, skipped commands, stopping, registration and loops.
 */
#include "framework/storymachine/StoryMachineEngine.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "tests/framework/SceneWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace Zentrok::StoryMachine;
using Zentrok::Engine;

namespace {

// Records "target@frame" for each command and goes on after the command's duration, as most executors do.
class Recorder : public StoryCommandExecutorBase {
public:
    // Returned as the player id, so it is the part of a key before "_" that brings commands to
    // this recorder.
    std::string prefix = "Rec";
    // Not owned and not checked for null, so it must be set before the first command arrives.
    std::vector<std::string>* journal = nullptr;
    // Replaces the default advance when set. It must then ask for the next command itself or
    // throw, otherwise the story waits at this command.
    std::function<void(const StoryCommand&)> behaviour;

    std::string PlayerId() const override { return prefix; }
    void Execute(const StoryCommand& command) override {
        // Written before the behaviour runs, so a command whose behaviour throws still leaves its
        // entry.
        journal->push_back(command.Target() + "@" + std::to_string(Time::frameCount));
        if (behaviour) {
            behaviour(command);
        } else {
            machine->ProcessNextStoryCommand(command.Duration());
        }
    }
};

class StoryMachineEngineTest : public testing_support::SceneWorld {
protected:
    void SetUp() override {
        SceneWorld::SetUp();
        // The machine has to exist before the recorder, since an executor that is enabled without
        // a machine stays unregistered.
        engine = &GameObject::Create("Machine").AddComponent<StoryMachineEngine>();
        recorder = &AddRecorder("Rec");
    }

    Recorder& AddRecorder(const std::string& prefix) {
        Recorder* made = nullptr;
        // Prefix and journal are filled in inside the build step, and the tests then find the
        // recorder registered under that prefix.
        Build([&] {
            made = &GameObject::Create(prefix).AddComponent<Recorder>();
            made->prefix = prefix;
            made->journal = &journal;
        });
        return *made;
    }

    void Load(const std::string& json) {
        auto script = std::make_shared<TextAsset>("chapter1", json);
        // The path is what the machine's messages name, as in "(not in story/tw/chapter1)".
        script->path = "story/tw/chapter1";
        engine->SetupStoriesWith({script});
    }

    // Launches with delay 0 and counts end callbacks.
    void Launch(const std::string& id) {
        engine->LaunchStoryWith(
            id, [this] { journal.push_back("end@" + std::to_string(Time::frameCount)); }, 0);
    }

    // Counts from startFrame, which a test must set just before its launch; offset 1 is then the
    // first frame in which a command can run.
    std::string Frame(int offset) const { return std::to_string(startFrame + offset); }

    void RunFrames(int frames) { host().Steps(frames); }

    StoryMachineEngine* engine = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> journal;
    long startFrame = 0;
    platform::ConnectionBag heard;
};

// Each command is {"key": k, "target": t, "duration": d}.
std::string Command(const std::string& key, const std::string& target = "", float duration = 0) {
    // Nothing is escaped, so names must not contain quotes or backslashes. No arguments are
    // written either, which the test for a missing argument depends on. The duration gets six
    // decimals, 0.5 becoming 0.500000.
    return "{\"key\": \"" + key + "\", \"target\": \"" + target + "\", \"duration\": " + std::to_string(duration) + "}";
}
std::string Story(const std::string& id, const std::vector<std::string>& commands) {
    std::string out = "{\"key\": \"" + id + "\", \"entity\": [";
    // An empty list leaves "entity": [], which is a valid story without commands.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        out += (i > 0 ? ", " : "") + commands[i];
    }
    return out + "]}";
}
std::string Chapter(const std::vector<std::string>& stories) {
    std::string out = "{\"commands\": [";
    for (std::size_t i = 0; i < stories.size(); ++i) {
        out += (i > 0 ? ", " : "") + stories[i];
    }
    return out + "]}";
}

TEST_F(StoryMachineEngineTest, CreationRegistersTheServiceAndSurvivesSceneLoads) {
    EXPECT_EQ(Engine::GetService<IStoryMachine>(), engine);
    EXPECT_EQ(StoryCommandExecutorBase::machine, engine);
    EXPECT_EQ(&engine->Utils(), engine);
    EXPECT_EQ(engine->gameObject().name, "Story Machine");
    EXPECT_EQ(engine->gameObject().scene(), &SceneManager::PersistentScene());
    EXPECT_TRUE(recorder->IsRegistered());
    const auto dump = StateDump::Capture();
    ASSERT_TRUE(dump.contains("story"));
    EXPECT_EQ(dump["story"]["state"], "idle");
    // The list holds exactly one player, so the built-in commands do not show up as executors.
    EXPECT_EQ(dump["story"]["players"], StateDump::Json::array({"Rec"}));
}

TEST_F(StoryMachineEngineTest, InsertJumpAndDelayPlayInOrder) {
    // "dropped" stands behind the jump and must never reach the journal: a jump leaves the rest of
    // its story, while an insert comes back to it.
    Load(Chapter({Story("A", {Command("Rec_Go", "a1"), Command("Insert_", "B"), Command("Rec_Go", "a2"),
                              Command("Delay_", "", 2), Command("Rec_Go", "a3"), Command("Jump_", "C"),
                              Command("Rec_Go", "dropped")}),
                  Story("B", {Command("Rec_Go", "b1"), Command("Rec_Go", "b2")}),
                  Story("C", {Command("Rec_Go", "c1", 0.5f)})}));
    int started = 0;
    heard += engine->OnStoryStart().Subscribe([&] {
        ++started;
        journal.push_back("start");
    });
    startFrame = Time::frameCount;
    Launch("A");
    EXPECT_TRUE(journal.empty()) << "the launch never runs inside its call";
    // a1 plays at frame 1, and the insert adds no frame, so b1, b2 and a2 follow at 2, 3 and 4.
    // The delay begins at 5 and lasts 60 frames, giving a3 at 65. The jump is free as well, so c1
    // plays at 66, and its 15 frames put the end at 81.
    RunFrames(120);
    // One frame a command (advances go out on the next tween update); the built-ins run at once; the delay
    // waits 2 s; the end comes with the last command's advance, 0.5 s after it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a1@" + Frame(1), "start", "b1@" + Frame(2), "b2@" + Frame(3), "a2@" + Frame(4),
                                        "a3@" + Frame(65), "c1@" + Frame(66), "end@" + Frame(81)}));
    EXPECT_EQ(started, 1);
    // The current story is the one that was launched: neither the jump to "C" nor the end of the
    // story changes it.
    EXPECT_EQ(engine->CurrentStory(), "A");
    EXPECT_EQ(engine->State(), StoryMachineEngine::StoryState::Idle);
    // The loaded script is untouched by the splice.
    EXPECT_EQ(engine->GetStoryWith("A").size(), 7u);
}

TEST_F(StoryMachineEngineTest, AnEmptyStoryEndsAtLaunchBeforeItsStart) {
    Load(Chapter({Story("E", {})}));
    heard += engine->OnStoryStart().Subscribe([&] { journal.push_back("start"); });
    heard += engine->OnStoryComplete().Subscribe([&] { journal.push_back("complete"); });
    startFrame = Time::frameCount;
    Launch("E");
    RunFrames(3);
    // The launch's own callback runs before the completion event, and the start event comes last
    // because it is raised after the first step, which here already ends the story.
    EXPECT_EQ(journal, (std::vector<std::string>{"end@" + Frame(1), "complete", "start"}));
}

TEST_F(StoryMachineEngineTest, EveryAdvanceCountsButAStoryEndsOnce) {
    Load(Chapter({Story("T", {Command("Rec_Go", "one"), Command("Rec_Go", "two"), Command("Rec_Go", "three")})}));
    // The first command gets a tap and a timer: two advances, two commands.
    recorder->behaviour = [this](const StoryCommand& command) {
        // Three commands ask for four advances, two from "one" and one each from "two" and
        // "three". The third advance after the launch already ends the story, so one is left over
        // and must find nothing to end.
        if (command.Target() == "one") {
            engine->ProcessNextStoryCommand(0);
            engine->ProcessNextStoryCommand(0.1f);
        } else {
            engine->ProcessNextStoryCommand(0);
        }
    };
    startFrame = Time::frameCount;
    Launch("T");
    RunFrames(10);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"one@" + Frame(1), "two@" + Frame(2), "three@" + Frame(3), "end@" + Frame(4)}));
    // A stray advance after the end (a late timer, a second tap) must not end the story again.
    engine->ProcessNextStoryCommand(0);
    // A forced end is held to the same rule as a stray advance: the story is already over, so no
    // second callback may come.
    engine->ForceEnd();
    RunFrames(3);
    EXPECT_EQ(
        std::count_if(journal.begin(), journal.end(), [](const std::string& s) { return s.rfind("end@", 0) == 0; }), 1);
}

TEST_F(StoryMachineEngineTest, AdvancesComeAfterTheirDelayNeverInsideTheCall) {
    struct Case {
        float duration;
        int framesToNext;
    };
    // At 30 fps: 0 and -1 on the next frame; 0.5 s is 15 frames; 0.51 s rounds up to 16.
    for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{0.5f, 15}, Case{0.51f, 16}}) {
        journal.clear();
        Load(Chapter({Story("T", {Command("Rec_Go", "first", c.duration), Command("Rec_Go", "second")})}));
        bool inside = false;
        recorder->behaviour = [&](const StoryCommand& command) {
            inside = true;
            engine->ProcessNextStoryCommand(command.Duration());
            // Had the advance run inside the call, the next command would already be in the
            // journal: 2 entries instead of 1 while "first" is still being handled.
            EXPECT_EQ(journal.size(), command.Target() == "first" ? 1u : 2u) << "advanced inside the call";
            inside = false;
        };
        startFrame = Time::frameCount;
        Launch("T");
        RunFrames(40);
        ASSERT_GE(journal.size(), 2u);
        // "first" plays at frame 1, so the wait is added to that: 0.5 s gives 1 + 15 = 16, and
        // 0.51 s is 15.3 frames, rounded up to 16, which gives 17.
        EXPECT_EQ(journal[1], "second@" + Frame(1 + c.framesToNext)) << "duration " << c.duration;
        EXPECT_FALSE(inside);
    }

    // The built-in delay: 0 and -1 at once, 2 s is 60 frames.
    for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{2, 60}}) {
        journal.clear();
        // The behaviour from the loop above must go: it refers to a variable that no longer
        // exists, and its size check expects 2 entries for every target but "first", which
        // "before" at 1 entry would fail.
        recorder->behaviour = nullptr;
        Load(Chapter({Story(
            "D", {Command("Rec_Go", "before", -1), Command("Delay_", "", c.duration), Command("Rec_Go", "after")})}));
        startFrame = Time::frameCount;
        Launch("D");
        RunFrames(70);
        ASSERT_GE(journal.size(), 2u);
        // "before" plays at frame 1 and the delay runs at frame 2, so a delay of 0 brings "after"
        // at 3 and one of 2 s at 62, within the 70 frames run.
        EXPECT_EQ(journal[1], "after@" + Frame(2 + c.framesToNext)) << "delay " << c.duration;
    }
}

TEST_F(StoryMachineEngineTest, ArgumentErrorsAndUnknownKeysAreLoggedAndTheStoryGoesOn) {
    Load(Chapter({Story("T", {Command("Rec_Number", "bad"), Command("Jump", "nowhere"), Command("Rec_Go", "next")})}));
    recorder->behaviour = [this](const StoryCommand& command) {
        if (command.Target() == "bad") {
            // Throws, as the built commands carry no arguments, so the advance below is not
            // reached. It is the machine that logs the error and moves on, not the recorder.
            command.IntArgAt(0);
        }
        engine->ProcessNextStoryCommand(0);
    };
    startFrame = Time::frameCount;
    Launch("T");
    RunFrames(6);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Story command skipped (argument 0 is missing (the command has 0)) : "
                                               "key is Rec_Number,target is bad,argus is duration is 0, text is "));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "key is Jump,target is nowhere"));
    // A skipped command costs one frame like a played one: "bad" fails at 1, "Jump" at 2, "next"
    // plays at 3. "Jump" without "_" has no prefix, so it is not taken for the built-in jump and
    // its target is never looked up.
    EXPECT_EQ(journal, (std::vector<std::string>{"bad@" + Frame(1), "next@" + Frame(3), "end@" + Frame(4)}));
}

TEST_F(StoryMachineEngineTest, ABadCommandIsLoggedWithTheMachinesMessageAndSkipped) {
    Load(Chapter({Story("1-1", {Command("Nobody_Text"), Command("Rec_Go", "after")}),
                  Story("F", {Command("Fork_"), Command("Rec_Go", "after")}),
                  Story("J", {Command("Jump_", "01-1"), Command("Rec_Go", "after")}),
                  Story("N", {Command("NoUnderscore"), Command("Rec_Go", "after")})}));
    struct Case {
        const char* story;
        const char* message;
    };
    const std::vector<Case> cases{
        {"1-1", "未註冊的實體識別: Nobody"},
        {"F", "The method or operation is not implemented."},
        // Ids are compared exactly: "01-1" is not "1-1".
        {"J", "不存在的故事主題: 01-1 (not in story/tw/chapter1)"},
        {"N", "the key names no executor operation and no built-in command"},
    };
    for (const auto& c : cases) {
        Log::Clear();
        journal.clear();
        Launch(c.story);
        // Three frames are exactly enough: the bad command at 1, "after" at 2 and the end at 3. A
        // skip that took longer would leave the journal short.
        RunFrames(3);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "Story command skipped (")) << c.story;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.message)) << c.story;
        ASSERT_EQ(journal.size(), 2u) << c.story << ": the story goes on after the bad command and ends";
        EXPECT_EQ(journal[0].substr(0, 6), "after@") << c.story;
        EXPECT_EQ(journal[1].substr(0, 4), "end@") << c.story;
    }

    // A story the chapter lacks never starts: nothing is played and no end is announced.
    Log::Clear();
    journal.clear();
    Launch("9-9");
    RunFrames(2);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "不存在的故事主題: 9-9 (not in story/tw/chapter1)"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(engine->IsIdle());
    // The check gives the reason in advance without launching, in the same words the launch logs,
    // and an empty string means that the story can be launched.
    EXPECT_EQ(engine->LaunchProblem("9-9"), "不存在的故事主題: 9-9 (not in story/tw/chapter1)");
    EXPECT_EQ(engine->LaunchProblem("1-1"), "");

    // A script without the "commands" array: the launch names the file instead of failing somewhere later.
    Log::Clear();
    Load("{\"stories\": []}");
    // The complaint is logged by the load itself, before any story is asked for.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "story/tw/chapter1: no \"commands\" array"));
    EXPECT_THROW(
        {
            try {
                // The inner catch compares the message, which carries the reason the load failed,
                // and rethrows so that the outer check can still see the exception's type.
                engine->GetStoryWith("1-1");
            } catch (const KeyNotFoundError& e) {
                EXPECT_STREQ(e.what(), "不存在的故事主題: 1-1 (story/tw/chapter1: no \"commands\" array)");
                throw;
            }
        },
        KeyNotFoundError);

    // The enable hook's error is the loop's to log; the first executor keeps the prefix.
    Log::Clear();
    // The second recorder is created all the same but stays unregistered, and looking up "Rec"
    // must still give the first one.
    EXPECT_FALSE(AddRecorder("Rec").IsRegistered());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "已註冊的實體識別: Rec"));
    EXPECT_EQ(engine->processor.EntityRegistry.GetEntity("Rec"), recorder);
}

TEST_F(StoryMachineEngineTest, RoleNamesByIdWithStrictKeys) {
    engine->AssignRoleName({{"Cat", {"貓貓", "猫猫", "Kitty"}}, {"God", {"神明"}}});
    // The lookup hands back the list of names in the order it was assigned, so position 2 is the
    // third name.
    EXPECT_EQ(engine->GetStoryRoleNameWith("Cat").at(2), "Kitty");
    try {
        engine->GetStoryRoleNameWith("Dog");
        ADD_FAILURE();
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "無此角色名稱 : Dog");
    }
    // A duplicate stops at itself: the rows before it stay, the rest are not added.
    EXPECT_THROW(engine->AssignRoleName({{"Yu", {"小幽"}}, {"Cat", {"x"}}, {"Nong", {"阿農"}}}), ArgumentError);
    // "Yu" came before the duplicate "Cat" and was kept. "Cat" still has its 3 names, not the 1
    // from the refused row, and "Nong" was never reached.
    EXPECT_EQ(engine->GetStoryRoleNameWith("Yu").size(), 1u);
    EXPECT_EQ(engine->GetStoryRoleNameWith("Cat").size(), 3u);
    EXPECT_THROW(engine->GetStoryRoleNameWith("Nong"), KeyNotFoundError);
}

TEST_F(StoryMachineEngineTest, StoppingOrRelaunchingDropsTheOldStoryWithoutItsEnd) {
    // The one second on "old1" is 30 frames, so 5 frames after a launch its advance is still
    // pending. The 40 frames run later are more than it would need to fire.
    Load(Chapter({Story("Old", {Command("Rec_Go", "old1", 1), Command("Rec_Go", "old2")}),
                  Story("New", {Command("Rec_Go", "new1")})}));
    int completed = 0;
    heard += engine->OnStoryComplete().Subscribe([&] { ++completed; });

    // Stopped while its timed advance is pending: nothing of it fires later.
    Launch("Old");
    RunFrames(5);
    engine->StopStory();
    RunFrames(40);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(completed, 0);

    // Relaunched while it waits: only the new story's end is announced, with the new callback.
    journal.clear();
    Launch("Old");
    RunFrames(5);
    bool newEnded = false;
    engine->LaunchStoryWith(
        "New", [&] { newEnded = true; }, 0);
    RunFrames(40);
    // The entries are "old1" and "new1". The first launch would have written "end@" to the
    // journal, so a size of 2 also shows that its callback was dropped; the second launch sets
    // newEnded instead.
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1].rfind("new1@", 0), 0u);
    EXPECT_TRUE(newEnded);
    EXPECT_EQ(completed, 1);

    // A scene switch drops a running story too (a replay left, a story scene ended).
    journal.clear();
    Launch("Old");
    RunFrames(5);
    engine->CleanUp();
    RunFrames(40);
    EXPECT_EQ(journal.size(), 1u);
    // Still 1 from the relaunch above: cleaning up ends the story without announcing it.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine->GetStoryWith("New").size(), 1u) << "the chapter stays loaded";
}

TEST_F(StoryMachineEngineTest, ExecutorsRegisterWhileEnabled) {
    auto& other = AddRecorder("Other");
    EXPECT_TRUE(engine->processor.EntityRegistry.Entities().contains("Other"));
    // Deactivating the object is enough to leave the registry at once, with no frame in between,
    // and activating it brings the same recorder back.
    other.gameObject().SetActive(false);
    EXPECT_FALSE(engine->processor.EntityRegistry.Entities().contains("Other"));
    other.gameObject().SetActive(true);
    EXPECT_TRUE(other.IsRegistered());

    // Without a machine an executor stays out, and taking it away later is no error.
    Object::DestroyImmediate(&engine->gameObject());
    // The shared machine pointer and the service are both cleared when the engine is destroyed, so
    // an executor enabled afterwards finds null and not a stale pointer.
    EXPECT_EQ(StoryCommandExecutorBase::machine, nullptr);
    EXPECT_EQ(Engine::GetService<IStoryMachine>(), nullptr);
    auto& early = AddRecorder("Early");
    EXPECT_FALSE(early.IsRegistered());
    engine = &GameObject::Create("Machine").AddComponent<StoryMachineEngine>();
    // The new machine has never heard of "Early", so switching it off must not try to remove an
    // entry that was not made.
    EXPECT_NO_THROW(early.gameObject().SetActive(false));
}

} // namespace

namespace {

TEST_F(StoryMachineEngineTest, AJumpOrInsertLoopingBackIsLoggedAndSkippedInsteadOfOverflowingTheStack) {
    struct Case {
        const char* name;
        std::string chapter;
        const char* loop;
    };
    // The text in brackets is the way back to a story already entered. In the last row A inserts B
    // and B would insert A again, which reads "(A > B > A)".
    const std::vector<Case> cases{
        {"jump to itself", Chapter({Story("A", {Command("Jump_", "A")})}), "(A > A)"},
        {"insert of itself", Chapter({Story("A", {Command("Insert_", "A"), Command("Rec_Go", "a")})}), "(A > A)"},
        {"through a chain",
         Chapter({Story("A", {Command("Jump_", "B")}), Story("B", {Command("Insert_", "C")}),
                  Story("C", {Command("Jump_", "A")})}),
         "(A > B > A)"},
        // Waiting in between changes nothing: the same commands would come round for ever.
        {"jump back after a wait", Chapter({Story("A", {Command("Rec_Go", "a", -1), Command("Jump_", "A")})}),
         "(A > A)"},
        {"insert back after a wait",
         Chapter(
             {Story("A", {Command("Insert_", "B")}), Story("B", {Command("Rec_Go", "b", 1), Command("Insert_", "A")})}),
         "(A > B > A)"},
    };
    for (const auto& c : cases) {
        Log::Clear();
        journal.clear();
        Load(c.chapter);
        Launch("A");
        // Long enough for the row with the one-second wait: "b" plays at 1, the insert is refused
        // at 31 and the end comes at 32.
        RunFrames(40);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "loops back into")) << c.name;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.loop)) << c.name;
        ASSERT_FALSE(journal.empty()) << c.name;
        EXPECT_EQ(journal.back().substr(0, 4), "end@") << c.name << ": the story goes on to its end";
        engine->StopStory();
    }

    // A story used twice one after the other is no loop, nor a jump to a story only inserted before, nor an
    // empty story inserted twice.
    Log::Clear();
    journal.clear();
    // "B" is entered three times, but each time the earlier one has run out, so none of them is
    // still open. That gives b, b, x, b and the end, five entries, with the empty "E" adding none.
    Load(Chapter({Story("A", {Command("Insert_", "E"), Command("Insert_", "E"), Command("Insert_", "B"),
                              Command("Insert_", "B"), Command("Rec_Go", "x", -1), Command("Jump_", "B")}),
                  Story("B", {Command("Rec_Go", "b", -1)}), Story("E", {})}));
    Launch("A");
    RunFrames(20);
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0].substr(0, 2), "b@");
    EXPECT_EQ(journal[1].substr(0, 2), "b@");
    EXPECT_EQ(journal[2].substr(0, 2), "x@");
    EXPECT_EQ(journal[3].substr(0, 2), "b@");
    EXPECT_EQ(journal[4].substr(0, 4), "end@");
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

} // namespace
