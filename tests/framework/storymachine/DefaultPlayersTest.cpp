// The framework's default players on a stage of their own: "Test", "Au", "Fx", "Scene" and "Panel", as a
// scene without the game's executors would hold them.

#include "framework/audio/IAudioPlayer.h"
#include "framework/services/AssetLoader.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/GraphicEntityTween.h"
#include "framework/storymachine/IGraphic.h"
#include "framework/storymachine/IGraphicPlayer.h"
#include "framework/storymachine/IStoryEffectOneShot.h"
#include "framework/storymachine/IStoryEffectSwitchable.h"
#include "framework/storymachine/StoryAudioPlayer.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryEffectPlayer.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "framework/storymachine/StoryScenePlayer.h"
#include "framework/storymachine/StoryTextPlayer.h"
#include "framework/storymachine/TestPlayer.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Text.h"
#include "tests/framework/SceneWorld.h"
#include "tests/framework/storymachine/OneStoryScript.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using namespace Zentrok::StoryMachine;
using Zentrok::Engine;

namespace {

// Points at the running test's journal between SetUp and TearDown and is null otherwise. It is
// global because the components below are made by templates and scene builders and hold no
// reference to the fixture.
std::vector<std::string>* heard = nullptr;

// Calls that come while no test is listening are dropped.
void Hear(const std::string& line) {
    if (heard != nullptr) {
        heard->push_back(line);
    }
}

// Notes every call, plays nothing.
class AudioStandIn final : public Component, public Zentrok::IAudioPlayer {
public:
    Zentrok::ServiceKey ServiceId() const override { return Zentrok::ServiceKey::Of<Zentrok::IAudioPlayer>(); }
    // Takes the place of the audio service, so the story's audio player finds this one when it
    // asks the Engine.
    void Awake() override { Engine::AddService(this); }
    void OnDestroy() override { Engine::RemoveService(this); }
    void PlayAudio(int track, std::shared_ptr<AudioClip>, float) override { Hear(Format("PlayAudio {0}", track)); }
    // The duration is noted as well, because the stop cases differ in how it is read from the
    // arguments.
    void StopAudio(int track, float duration) override { Hear(Format("StopAudio {0} {1}", track, duration)); }
    void PlayOneShot(int track, std::shared_ptr<AudioClip>, float) override { Hear(Format("PlayOneShot {0}", track)); }
    void SetVolume(int, float, float) override {}
    void SetDuration(int, float) override {}
};

// Effects that note what they were asked and go on at once.
class Spark final : public Component, public IStoryEffectOneShot {
public:
    std::string EffectId() const override { return "spark"; }
    void OneShot(const StoryCommand& command) override {
        // The suffix is the part of the key after the underscore: "Fx_OneShot" gives "spark
        // OneShot".
        Hear("spark " + command.Suffix());
        // The effect itself has to let the story go on; without this call the story would stay at
        // the command.
        StoryCommandExecutorBase::ProcessNext(0);
    }
};

class Glow final : public Component, public IStoryEffectSwitchable {
public:
    std::string EffectId() const override { return "glow"; }
    void TurnOn(const StoryCommand&) override {
        Hear("glow on");
        StoryCommandExecutorBase::ProcessNext(0);
    }
    void TurnOff(const StoryCommand&) override {
        Hear("glow off");
        StoryCommandExecutorBase::ProcessNext(0);
    }
};

// A picture that notes its operations, leaves on "Quit" and goes on after each.
class NotingPicture final : public Component, public IGraphic {
public:
    IGraphicPlayer* player = nullptr;
    // Has to run before the first operation, as Note and QuitStory use the pointer unchecked. The
    // picture does not own the player.
    void Setup(IGraphicPlayer& input) override { player = &input; }
    void SetParent(RectTransform* parent) override { transform().SetParent(parent); }
    void EnterStory(const StoryCommand& command) override { Note("Enter", command); }
    void MakeMotion(const StoryCommand& command) override { Note("Motion", command); }
    void CallEvent(const StoryCommand& command) override { Note("Call", command); }
    void QuitStory(const StoryCommand& command) override {
        // Handing the picture back comes before Note, because Note lets the story go on and the
        // next command must find the picture in the idle queue again.
        player->RecycleWith(*this);
        Note("Quit", command);
    }

private:
    // Gives lines such as "NotingPicture Enter sky": the object's name, the operation, the target.
    // The command's duration becomes the wait before the next one.
    void Note(const char* what, const StoryCommand& command) {
        Hear(gameObject().name + " " + what + " " + command.Target());
        player->ProcessNextStoryCommand(command.Duration());
    }
};

// Notes the frame each of its commands is reached on and goes on after its duration.
class Recorder final : public StoryCommandExecutorBase {
public:
    // Keyed by target, so each "Rec" command in a script needs a target of its own; a repeated one
    // overwrites the earlier frame.
    std::map<std::string, long> reached;
    // The part of a key before the underscore picks the executor, so "Rec_Go" lands here. What
    // follows the underscore is ignored.
    std::string PlayerId() const override { return "Rec"; }
    void Execute(const StoryCommand& command) override {
        reached[command.Target()] = Time::frameCount;
        ProcessNext(command.Duration());
    }
};

using story_test_support::Cmd;

class DefaultPlayersTest : public testing_support::SceneWorld {
protected:
    // The order matters: the journal is connected before components exist that write to it, the
    // templates are registered before BuildStage loads one as the prototype, and the machine
    // stands before the players that work with it.
    void SetUp() override {
        SceneWorld::SetUp();
        heard = &journal;
        Resources::RegisterTemplate("Test/NotingPicture", [](GameObject& root) { root.AddComponent<NotingPicture>(); });
        Resources::RegisterTemplate("Test/KitPicture",
                                    [](GameObject& root) { root.AddComponent<GraphicEntityTween>(); });
        GameObject::Create("Loader").AddComponent<Zentrok::GameService::AssetLoader>();
        Build([] { GameObject::Create("Audio").AddComponent<AudioStandIn>(); });
        machine = &GameObject::Create("Machine").AddComponent<StoryMachineEngine>();
        RoleNameSet god;
        god.id = "God";
        // One name per language. A dialogue command names its speaker by the id "God", and the
        // text shown is taken from this list.
        god.roleName = {"神明", "神明", "The God"};
        machine->AssignRoleName({god});
        Build([this] { BuildStage(); });
        // One frame passes for the new components to start. What they log is then thrown away, so
        // the error counts in the tests begin at zero.
        host().Step();
        Log::Clear();
    }

    void TearDown() override {
        // Cleared before the world is taken down, so objects destroyed there cannot write into the
        // journal of a finished test.
        heard = nullptr;
        SceneWorld::TearDown();
    }

    // Chooses the picture the scene player copies. It is called from SetUp, not from a
    // constructor, so an override in a derived fixture takes effect.
    virtual const char* PictureTemplate() const { return "Test/NotingPicture"; }

    void BuildStage() {
        auto& canvas = MakeCanvas("Canvas");
        auto& kit = MakeWidget("Kit", canvas);
        kit.AddComponent<TestPlayer>();
        audio = &kit.AddComponent<StoryAudioPlayer>();
        effects = &kit.AddComponent<StoryEffectPlayer>();
        auto& sceneObject = MakeWidget("Scene", canvas);
        scene = &sceneObject.AddComponent<StoryScenePlayer>();
        // Waiting pictures hang under "Idle" and pictures in use under "Shown"; a test checks the
        // parent to see where a picture went.
        scene->root = MakeWidget("Idle", sceneObject).transformAs<RectTransform>();
        scene->activePoolRoot = MakeWidget("Shown", sceneObject).transformAs<RectTransform>();
        scene->prototype = Resources::Load<Prefab>(PictureTemplate());
        text = &kit.AddComponent<StoryTextPlayer>();
        text->dialogueTarget = &MakeWidget("Speaker", canvas).AddComponent<Text>();
        text->dialogueContent = &MakeWidget("Line", canvas).AddComponent<Text>();
        recorder = &kit.AddComponent<Recorder>();
        // The effects exist but are not yet known to the effect player. Each test that needs them
        // adds them itself.
        spark = &GameObject::Create("Spark").AddComponent<Spark>();
        glow = &GameObject::Create("Glow").AddComponent<Glow>();
    }

    // Turns the commands into chapter JSON first, so they pass through the real parser like a
    // shipped script.
    void Play(const std::vector<Cmd>& commands) {
        PlayScript(story_test_support::OneStoryScript(commands), story_test_support::OneStoryKey);
    }

    void PlayScript(const std::string& json, const std::string& story) {
        machine->SetupStoriesWith({std::make_shared<TextAsset>("chapter", json)});
        // Left-overs of an earlier story would satisfy the next wait at once, so both are reset
        // before the launch.
        ended = false;
        recorder->reached.clear();
        machine->LaunchStoryWith(
            story, [this] { ended = true; }, 0);
        // Counting starts at the frame after the call. Launched during frame 10, the story counts
        // from 11, and a command reached on frame 12 is one frame in.
        launchFrame = Time::frameCount + 1;
    }

    // Frames from the launch to the "Rec" command of `target` (-1: not reached within `frames`).
    long RunUntilReached(const std::string& target, int frames = 120) {
        // Looks before stepping, so a target that was already reached costs no frame.
        for (int i = 0; i < frames && recorder->reached.count(target) == 0; ++i) {
            host().Step();
        }
        const auto found = recorder->reached.find(target);
        return found == recorder->reached.end() ? -1 : found->second - launchFrame;
    }

    // These pointers are borrowed from components the scene owns and stay valid while the stage
    // stands.
    StoryMachineEngine* machine = nullptr;
    StoryAudioPlayer* audio = nullptr;
    StoryEffectPlayer* effects = nullptr;
    StoryScenePlayer* scene = nullptr;
    StoryTextPlayer* text = nullptr;
    Recorder* recorder = nullptr;
    Spark* spark = nullptr;
    Glow* glow = nullptr;
    // Filled through the global pointer, not by the fixture itself.
    std::vector<std::string> journal;
    bool ended = false;
    long launchFrame = 0;
};

TEST_F(DefaultPlayersTest, EachCommandOfTheKitDoesItsPartAndTheStoryGoesOn) {
    effects->AddEffectOneShot(*spark);
    effects->AddEffectSwitchable(*glow);
    struct Case {
        Cmd command;
        std::vector<std::string> heard;
        const char* logged; // empty: no error
        long frames;        // from the launch to the next command
    };
    // The "Au_Stop" rows show how numbers are read: the target is the track, and "up" falls back
    // to track 0; the first argument is the fade, and "soft" falls back to 0. The command's own
    // duration is the wait: 1 s takes 30 frames, while 0 and -1 go on at the next frame. Rows with
    // an error also expect one frame, because a failed command must not hold up the story.
    const std::vector<Case> cases{
        {{"Test_Anything", "", {}, 0, ""}, {}, "The method or operation is not implemented.", 1},
        // The kit loads no clip: nothing plays, and the story does not wait for it.
        {{"Au_Play", "1", {"", "2"}, 0, ""}, {}, "", 1},
        {{"Au_OneShot", "x", {}, -1, ""}, {}, "", 1},
        {{"Au_Stop", "1", {}, 0, ""}, {"StopAudio 1 0"}, "", 1},
        {{"Au_Stop", "up", {"0.75"}, -1, ""}, {"StopAudio 0 0.75"}, "", 1},
        {{"Au_Stop", "0", {"soft"}, 1, ""}, {"StopAudio 0 0"}, "", 30},
        {{"Au_Rewind", "0", {}, 0, ""}, {}, "\"Au\" has no operation \"Rewind\"", 1},
        {{"Fx_OneShot", "spark", {}, 0, ""}, {"spark OneShot"}, "", 1},
        {{"Fx_On", "glow", {}, 0, ""}, {"glow on"}, "", 1},
        {{"Fx_Off", "glow", {}, 0, ""}, {"glow off"}, "", 1},
        {{"Fx_OneShot", "glow", {}, 0, ""}, {}, "no one-shot effect \"glow\" is registered", 1},
        {{"Fx_On", "nowhere", {}, 0, ""}, {}, "no switchable effect \"nowhere\" is registered", 1},
        {{"Scene_Enter", "sky", {}, 0, ""}, {"NotingPicture Enter sky"}, "", 1},
        {{"Scene_Fly", "sky", {}, 0, ""}, {}, "\"Scene\" has no operation \"Fly\"", 1},
        // Five letters at 0.05 s, then on at once.
        {{"Panel_Play", "God", {}, 0, "Hello"}, {}, "", 1 + 9},
        {{"Panel_Play", "Nobody", {}, 0, "Hi"}, {}, "無此角色名稱 : Nobody", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.key + " " + c.command.target);
        Log::Clear();
        journal.clear();
        // The recorder's command comes right after the tested one, so the frame it is reached on
        // measures how long that one held the story.
        Play({c.command, {"Rec_Go", "after", {}, 0, ""}});
        // One frame of slack is allowed. A story that got stuck gives -1, which is two away from
        // the smallest expected value and so still fails.
        EXPECT_NEAR(RunUntilReached("after"), c.frames, 1);
        EXPECT_EQ(journal, c.heard);
        // An empty string starts with its terminator, so this picks the rows that expect a clean
        // log.
        if (*c.logged == 0) {
            EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(Log::Contains(LogLevel::Error, c.logged));
        }
        // All rows share one machine, so the story is stopped before the next row launches its
        // own.
        machine->StopStory();
    }
    EXPECT_EQ(text->dialogueTarget->text, "神明") << "the name in the current language";
    // This is the text of the row before last. The row with the unknown speaker ran afterwards and
    // must not have shown its "Hi".
    EXPECT_EQ(text->dialogueContent->text, "Hello");
}

TEST_F(DefaultPlayersTest, ScenePicturesArePooledKeptPerTargetAndRequeuedWhenTheyLeave) {
    // Five copies of the prototype are ready before a command asks for one.
    ASSERT_EQ(scene->PoolSize(), 5);
    ASSERT_EQ(scene->suspendPool.size(), 5u);
    for (IGraphic* picture : scene->suspendPool) {
        EXPECT_NE(dynamic_cast<NotingPicture*>(picture)->player, nullptr) << "every picture is set up";
    }
    // Pictures are taken from the front of the queue, so the first target will get this one and
    // the second target the next.
    IGraphic* first = scene->suspendPool.at(0);
    IGraphic* second = scene->suspendPool.at(1);
    // "a" takes the first picture on Enter and keeps it for Motion. "b" takes the second although
    // its first operation is Call, so a picture is not tied to Enter. Quit then sends the first
    // one back.
    Play({{"Scene_Enter", "a", {}, 0, ""},
          {"Scene_Motion", "a", {}, 0, ""},
          {"Scene_Call", "b", {}, 0, ""},
          {"Scene_Quit", "a", {}, 0, ""},
          {"Rec_Go", "left", {}, 0, ""}});
    ASSERT_NE(RunUntilReached("left"), -1);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(scene->activePool.count("a"), 0u);
    EXPECT_EQ(scene->activePool.at("b"), second);
    EXPECT_EQ(scene->suspendPool.back(), first) << "the picture that left waits again, last in the queue";
    // Leaving also moves the picture back under the idle root, not just into the queue.
    EXPECT_EQ(&dynamic_cast<Component*>(first)->transform().parent()->gameObject(), &scene->root->gameObject());
    EXPECT_EQ(scene->PoolSize(), 5) << "one target kept one picture";

    // More targets at once than idle pictures: the new pictures are set up too.
    std::vector<Cmd> many;
    // "b" still holds one of the five pictures, so "c" to "f" use up the four idle ones and "g"
    // forces a sixth.
    for (const char* target : {"c", "d", "e", "f", "g"}) {
        many.push_back({"Scene_Enter", target, {}, 0, ""});
    }
    // Works on the picture made on demand: without its Setup, the player pointer behind Note would
    // be null.
    many.push_back({"Scene_Call", "g", {}, 0, ""});
    many.push_back({"Rec_Go", "all", {}, 0, ""});
    Log::Clear();
    Play(many);
    ASSERT_NE(RunUntilReached("all"), -1);
    EXPECT_EQ(scene->PoolSize(), 6);
    // The targets "b" to "g", six in all, each hold a picture, which leaves none idle in the dump
    // below.
    EXPECT_EQ(scene->activePool.size(), 6u);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    const auto shown = machine->DumpState()["stage"]["Scene"];
    EXPECT_EQ(shown["pool"], 6);
    EXPECT_EQ(shown["idle"], 0);
}

TEST_F(DefaultPlayersTest, TheEffectPlayerIsAServiceAndAnExecutorWhileEnabled) {
    EXPECT_EQ(Engine::GetService<IStoryEffectPlayer>(), effects);
    effects->AddEffectOneShot(*spark);
    try {
        // The same effect is added twice; the id alone decides, and the first entry stays.
        effects->AddEffectOneShot(*spark);
        ADD_FAILURE() << "a second \"spark\" was added";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: spark");
    }
    // Glow was never added, and removing it must pass without an error.
    effects->RemoveEffectSwitchable(*glow);
    effects->RemoveEffectOneShot(*spark);
    EXPECT_TRUE(effects->effectPoolOneShot.empty());

    effects->SetEnabled(false);
    EXPECT_EQ(Engine::GetService<IStoryEffectPlayer>(), nullptr);
    // Disabling has to undo both registrations. An entry left behind would keep sending "Fx"
    // commands to a disabled player.
    EXPECT_EQ(machine->processor.EntityRegistry.Entities().count("Fx"), 0u);
    effects->SetEnabled(true);
    EXPECT_EQ(Engine::GetService<IStoryEffectPlayer>(), effects);
    EXPECT_EQ(machine->processor.EntityRegistry.Entities().count("Fx"), 1u);
}

// The same stage, but with the framework's own GraphicEntityTween as the picture in place of the
// noting one.
class KitChapterTest : public DefaultPlayersTest {
protected:
    const char* PictureTemplate() const override { return "Test/KitPicture"; }
};

TEST_F(KitChapterTest, AChapterUsingEveryPrefixOfTheKitPlaysToItsEnd) {
    effects->AddEffectOneShot(*spark);
    effects->AddEffectSwitchable(*glow);
    std::ifstream in(testing_support::Fixture("story/kit-chapter.json"));
    std::stringstream script;
    script << in.rdbuf();
    PlayScript(script.str(), "kit");
    // Returns at the end of the story or after the time limit, so the assertion below tells the
    // two apart.
    host().RunUntil([this] { return ended; }, 10);
    ASSERT_TRUE(ended);
    // The pictures write nothing here, since GraphicEntityTween does not call Hear, and audio that
    // would need a clip leaves no line either.
    EXPECT_EQ(journal, (std::vector<std::string>{"StopAudio 0 0.5", "spark OneShot", "glow on", "glow off"}));
    EXPECT_EQ(text->dialogueContent->text, "Bye");
    // What the kit cannot do is logged, and the story goes past it.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "The method or operation is not implemented."));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no one-shot effect \"nowhere\" is registered"));
    // The exact count matters: a further error from some other command would slip past the two
    // text checks above.
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u + 4u) << "Test, the missing effect and the four kit pictures";
    EXPECT_EQ(machine->State(), StoryMachineEngine::StoryState::Idle);
}

} // namespace
