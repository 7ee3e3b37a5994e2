// The two story scenes on the real content: which story a level plays, what its end changes, and what a
// replay leaves alone; the stories are read by taps on the dialogue panel, as a player reads them.

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/story/StorySceneManager.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryEventPlayer.h"
#include "framework/storymachine/StoryEventCommandExecutor.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "framework/storymachine/StoryPanelCommandExecutor.h"
#include "framework/ui/FadeUI.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"
#include "tests/content/StartupWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

using namespace platform;
using namespace Zentrok::StoryMachine;
using Zentrok::Engine;

namespace {

namespace fs = std::filesystem;

// Each test writes a save, boots on it, switches to a story scene and then follows the story
// through the machine's state. The helpers read that state afresh on each call, because scene
// switches and reboots replace the objects behind it.
class StoryScenesTest : public testing_support::StartupWorld {
protected:
    // A created player at `level`, booted in the empty home scene.
    void BootPlayerAt(int level) {
        // An output file stream does not create missing folders, so the folder has to exist before
        // the save is opened.
        fs::create_directories(fs::path(DataFolder()) / "Brakmoor");
        // The stream is a temporary and closes at the end of this statement, so the save is
        // complete on disk before the boot reads it.
        std::ofstream(SaveFile()) << nlohmann::json{
            {"PlayerData",
             {{"isCreatePlayer", true}, {"playerName", "Ann"}, {"sex", 1}, {"money", 200}, {"level", level}}}};
        BootAt(GameConst::Scene_Home);
        // This proves that the save was read. A failed ASSERT leaves only this helper; the calling
        // test goes on.
        ASSERT_EQ(NewPlayerData::Level(), level);
        // Start-up messages are dropped here so that later error counts and log searches cover
        // just the story under test.
        Log::Clear();
    }

    std::string SaveFile() const { return DataFolder() + "/" + GameConst::NewPlayerDataSavePath + ".sav"; }
    std::string BackupFile() const { return DataFolder() + "/" + GameConst::NewPlayerDataBackupSavePath + ".sav"; }
    // A missing file, broken JSON or absent field throws, which ends the calling test as a
    // failure.
    static int LevelIn(const std::string& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in).at("PlayerData").at("level").get<int>();
    }

    static StoryMachineEngine& Machine() {
        return *dynamic_cast<StoryMachineEngine*>(Engine::GetService<IStoryMachine>());
    }
    static bool Running() { return Machine().State() == StoryMachineEngine::StoryState::Running; }

    // Enters a story scene and steps until its story runs.
    void Enter(const std::string& scene) {
        Engine::SwitchScene(scene);
        // The wait covers the scene change, the curtain and the start of the story, so a caller
        // may read the current story straight after.
        ASSERT_TRUE(host().RunUntil(Running, 3)) << scene << " started no story";
    }

    // Gives null when no player is registered under the prefix or when it has another type; the
    // caller has to check.
    static StoryPanelCommandExecutor* Panel() {
        const auto& players = Machine().processor.EntityRegistry.Entities();
        const auto found = players.find("Panel");
        return found == players.end() ? nullptr : dynamic_cast<StoryPanelCommandExecutor*>(found->second);
    }
    static bool WaitsForTap() {
        const StoryPanelCommandExecutor* panel = Panel();
        // A panel that still types its line does not count as waiting, so one tap stands for one
        // finished line. A dump without the "typing" entry is taken as not typing.
        return panel != nullptr && panel->IsCatchingTaps() && !panel->DumpStage().value("typing", false);
    }

    // Taps the click board at every line that waits, until the story ends; the number of taps.
    int ReadToTheEnd() {
        int taps = 0;
        while (true) {
            // The wait also ends when the story stops, since commands after the last line can
            // finish it without another tap. The limit of 60 s turns a hanging command into a
            // reported failure.
            const bool waiting = host().RunUntil([] { return WaitsForTap() || !Running(); }, 60);
            EXPECT_TRUE(waiting) << "stuck at command " << Machine().processor.taskCounter << " of "
                                 << Machine().CurrentStory();
            if (!waiting || !Running()) {
                return taps;
            }
            // The position is noted before the tap to tell afterwards whether the story moved. The
            // story's name is needed too: a jump could land on the same command number in another
            // story, and the number alone would look unchanged.
            const int line = Machine().processor.taskCounter;
            const std::string story = Machine().CurrentStory();
            Pointer::Tap(Panel()->clickBoard->gameObject());
            while (Pointer::Pending() > 0) {
                host().Step();
            }
            ++taps;
            // A tap that something covers (the black curtain, say) would leave the reader stuck for good.
            const bool movedOn = host().RunUntil(
                [&] {
                    return !Running() || Machine().processor.taskCounter != line || Machine().CurrentStory() != story;
                },
                1);
            EXPECT_TRUE(movedOn) << "the tap at command " << line << " of " << story << " did nothing";
            if (!movedOn) {
                // Returning here keeps a line that ignores taps from being tapped for ever.
                return taps;
            }
        }
    }
};

TEST_F(StoryScenesTest, TheLevelPicksTheStoryAndItsChapter) {
    struct Case {
        int level;
        const char* story;
    };
    // Five levels make a chapter: level 12 gives 12 / 5 + 1 = 3 and 12 % 5 + 1 = 3, so "3-3".
    // Levels 4 and 5 lie on the two sides of a chapter border, 0 and 39 at the ends of the range.
    for (const Case c : {Case{0, "1-1"}, Case{4, "1-5"}, Case{5, "2-1"}, Case{12, "3-3"}, Case{39, "8-5"}}) {
        EXPECT_EQ(StorySceneManager::StoryIdForLevel(c.level), c.story);
    }
    BootPlayerAt(4);
    Enter(GameConst::Scene_Story);
    EXPECT_EQ(Machine().CurrentStory(), "1-5");
    EXPECT_EQ(Machine().DumpState()["script"], "story/cn/chapter1") << "language 1 reads the simplified script";
}

TEST_F(StoryScenesTest, TheEndOfAStoryRaisesTheLevelAndSavesBothFilesAtOnce) {
    BootPlayerAt(5);
    Enter(GameConst::Scene_Story);
    EXPECT_EQ(Machine().CurrentStory(), "2-1");
    // With both files deleted while the story runs, whatever exists after its end must have been
    // written since, and the old save cannot satisfy the checks.
    fs::remove(SaveFile());
    fs::remove(BackupFile());
    // The number of taps shows that the story was really read and did not end early.
    EXPECT_GT(ReadToTheEnd(), 5);
    EXPECT_EQ(NewPlayerData::Level(), 6);
    // Before the curtain: a run that ends during the fade home must keep the new level in both files.
    ASSERT_TRUE(fs::exists(SaveFile()));
    ASSERT_TRUE(fs::exists(BackupFile()));
    EXPECT_EQ(LevelIn(SaveFile()), 6);
    EXPECT_EQ(LevelIn(BackupFile()), 6);
    // The files are read again at home, because a late save with the old level would undo what was
    // checked above.
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home, 2));
    EXPECT_EQ(LevelIn(SaveFile()), 6);
    EXPECT_EQ(LevelIn(BackupFile()), 6);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(StoryScenesTest, AReplayChangesNothingInTheRecord) {
    // Story "3-2" belongs to level (3 - 1) * 5 + 2 - 1 = 11, well below 20, so the replay is of a
    // story already passed. A replay counted as progress would change the level.
    BootPlayerAt(20);
    // The key must be set before the switch, as the review scene takes its story from it.
    NewPlayerData::ReviewStoryKey = "3-2";
    Enter(GameConst::Scene_StoryReview);
    EXPECT_EQ(Machine().CurrentStory(), "3-2");
    fs::remove(SaveFile());
    fs::remove(BackupFile());
    ReadToTheEnd();
    // Up to the home scene, which keeps its own saves: the replay writes nothing on its way out.
    bool written = false;
    // The condition also does the checking: each time it is evaluated it notes whether a save has
    // appeared. The home scene is tested first, so files written once home is active are not
    // blamed on the replay.
    ASSERT_TRUE(host().RunUntil(
        [&] {
            if (SceneManager::ActiveSceneName() == GameConst::Scene_Home) {
                return true;
            }
            written = written || fs::exists(SaveFile()) || fs::exists(BackupFile());
            return false;
        },
        2));
    EXPECT_FALSE(written);
    EXPECT_EQ(NewPlayerData::Level(), 20);
    host().RunFor(1);
    // The home scene need not have saved within this second, so a missing file is accepted; an
    // existing one must hold the old level.
    if (fs::exists(SaveFile())) {
        EXPECT_EQ(LevelIn(SaveFile()), 20);
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(StoryScenesTest, SkippingAReplayGoesHomeAndStopsTheStory) {
    BootPlayerAt(20);
    NewPlayerData::ReviewStoryKey = "6-4";
    Enter(GameConst::Scene_StoryReview);
    host().RunFor(2);
    Tap("Canvas/SkipText");
    // This is checked right after the tap is delivered, before the wait for the home scene, so the
    // skip itself must have stopped the machine.
    EXPECT_EQ(Machine().State(), StoryMachineEngine::StoryState::Idle) << "nothing of the replay runs on at home";
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home, 1));
    // Three more seconds at home give any leftover of the story time to change the level or log an
    // error.
    host().RunFor(3);
    EXPECT_EQ(NewPlayerData::Level(), 20);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(StoryScenesTest, NothingToPlayGoesHomeWithoutTouchingTheRecord) {
    struct Case {
        int level;
        const char* scene;
        const char* key;
        const char* logged;
    };
    // Level 40 is one past the last story, 39 being "8-5". The key "3x" has no chapter and section
    // to read, while "9-1" is well formed but names a chapter beyond the eight.
    const Case cases[] = {
        {40, GameConst::Scene_Story, "", "no story is due at level 40"},
        {20, GameConst::Scene_StoryReview, "3x", "the replay key \"3x\" is not a chapter and a section"},
        {20, GameConst::Scene_StoryReview, "9-1", "no chapter script 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The fixture has already set up a world before the first case, so each case first tears
        // down the one it finds. The last world is left to the fixture's own teardown.
        TearDown();
        SetUp();
        BootPlayerAt(c.level);
        NewPlayerData::ReviewStoryKey = c.key;
        Engine::SwitchScene(c.scene);
        // The story scene has to be seen first: the boot left the home scene active, and waiting
        // for home at once could succeed before anything had happened.
        ASSERT_TRUE(RunUntilScene(c.scene, 1));
        ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home, 3));
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(NewPlayerData::Level(), c.level);
    }
}

TEST_F(StoryScenesTest, AScriptThatCannotBeReadOrLacksTheStoryGoesHomeWithTheRecordUntouched) {
    struct Case {
        const char* script;
        const char* logged;
    };
    // The three scripts fail at different points: JSON cut off in the middle, a delay far beyond
    // the hour limit, and a readable script that holds "1-2" while level 0 asks for "1-1".
    const Case cases[] = {
        {"{\"commands\": [", "chapter script cannot be read"},
        {R"({"commands": [{"key": "1-1", "entity": [{"key": "Delay_", "duration": 1e30}]}]})",
         "duration 1E+30 s is longer than an hour"},
        {R"({"commands": [{"key": "1-2", "entity": []}]})", "不存在的故事主題: 1-1 (not in broken)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        TearDown();
        SetUp();
        BootPlayerAt(0);
        Engine::SwitchScene(GameConst::Scene_Story);
        ASSERT_TRUE(RunUntilScene(GameConst::Scene_Story, 1));
        // Before the curtain clears: the scene reads its script only then.
        auto& scripts = Engine::GetService<StorySceneManager>()->storyJsonGroup.at(Engine::LanguageId()).storyJson;
        // Element 0 is the script of chapter 1, the one level 0 plays. The asset's name turns up
        // in the logged message of the third case.
        scripts.at(0) = std::make_shared<TextAsset>("broken", c.script);
        ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home, 3));
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(Logged("the story cannot be played"));
        EXPECT_EQ(NewPlayerData::Level(), 0);
        EXPECT_EQ(LevelIn(SaveFile()), 0);
    }
}

TEST_F(StoryScenesTest, TheKitsPrefixesAndBadCommandsNeverHoldTheStoryUp) {
    BootPlayerAt(0);
    Engine::SwitchScene(GameConst::Scene_Story);
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Story, 1));
    auto& scripts = Engine::GetService<StorySceneManager>()->storyJsonGroup.at(Engine::LanguageId()).storyJson;
    // The script replaces chapter 1 before the scene reads it. Its commands mix kit prefixes with
    // an unregistered prefix, a jump to an absent story, an insert of the story into itself and an
    // unknown event; the short delay at the end is an ordinary command that must still be reached.
    scripts.at(0) = std::make_shared<TextAsset>("kit", R"({"commands": [{"key": "1-1", "entity": [
        {"key": "Fx_OneShot", "target": "spark"}, {"key": "Scene_Enter", "target": "sky"},
        {"key": "Test_Go"}, {"key": "Nobody_Here"}, {"key": "Fork_"}, {"key": "Jump_", "target": "1-9"},
        {"key": "Insert_", "target": "1-1"}, {"key": "Event_Call", "target": "rainbow", "arguments": ["t"]},
        {"key": "Delay_", "duration": 0.2}]}]})");
    ASSERT_TRUE(host().RunUntil(Running, 2));
    const auto players = Machine().DumpState()["players"];
    for (const char* prefix : {"Fx", "Scene", "Test"}) {
        EXPECT_NE(std::find(players.begin(), players.end(), prefix), players.end()) << prefix;
    }
    EXPECT_EQ(Machine().DumpState()["stage"]["Scene"]["pool"], 5);
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home, 3)) << "the story went through to its end";
    // The level rises from 0 to 1, so the story counts as finished in spite of its refused
    // commands.
    EXPECT_EQ(NewPlayerData::Level(), 1);
    // The messages are checked one by one because the story going on is not enough: a command that
    // cannot be played must also leave a trace in the log.
    for (const char* logged : {"no one-shot effect \"spark\" is registered",
                               "The method or operation is not implemented.", "未註冊的實體識別: Nobody",
                               "不存在的故事主題: 1-9", "loops back into \"1-1\"", "'rainbow' was not present"}) {
        EXPECT_TRUE(Logged(logged)) << logged;
    }
}

TEST_F(StoryScenesTest, ASceneLeftWithNothingToRunGoesHomeAfterAWhile) {
    BootPlayerAt(2);
    Enter(GameConst::Scene_Story);
    // Whatever dropped the story (here a stray stop), the player must not be left before an empty stage.
    Machine().StopStory();
    // Half a second before the limit the scene must still be there. The wait after it covers the
    // remaining half second and the way home.
    host().RunFor(StorySceneManager::IdleLimit - 0.5);
    EXPECT_EQ(SceneManager::ActiveSceneName(), GameConst::Scene_Story);
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home, 3));
    EXPECT_TRUE(Logged("has had nothing to run for 5 s"));
    EXPECT_EQ(NewPlayerData::Level(), 2);
    // A stopped story is not a finished one, so the saved level stays at 2.
    EXPECT_EQ(LevelIn(SaveFile()), 2);
}

TEST_F(StoryScenesTest, WithoutAutoStartTheSceneOnlyClearsTheCurtain) {
    BootPlayerAt(3);
    Engine::SwitchScene(GameConst::Scene_Story);
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Story, 1));
    // The scene's manager can be changed once the scene is active, and it must happen before the
    // curtain clears, when the story would start.
    Engine::GetService<StorySceneManager>()->isAutoStart = false;
    host().RunFor(2);
    EXPECT_EQ(Machine().State(), StoryMachineEngine::StoryState::Idle);
    EXPECT_FLOAT_EQ(Engine::GetService<Zentrok::FadeUI>()->Alpha(), 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), GameConst::Scene_Story);
    EXPECT_EQ(NewPlayerData::Level(), 3);
}

TEST_F(StoryScenesTest, LoadingAStorySceneAgainRegistersItsHandlersAfresh) {
    BootPlayerAt(3);
    Enter(GameConst::Scene_Story);
    // The scene is loaded three times in all. This second load gets just two frames before the
    // next one replaces it.
    Engine::SwitchScene(GameConst::Scene_Story);
    host().Steps(2);
    Enter(GameConst::Scene_Story);
    auto* registry = dynamic_cast<StoryEventCommandExecutor*>(Engine::GetService<IStoryEventPlayer>());
    ASSERT_NE(registry, nullptr);
    for (const char* id : {"cptTxt", "white", "black"}) {
        EXPECT_TRUE(registry->HasHandler(id)) << id;
    }
    EXPECT_EQ(Engine::GetService<StorySceneManager>()->TypeName(), std::string("StorySceneManager"));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

// Every story of the game in every language, read by taps alone from its first command to the way home.
TEST_F(StoryScenesTest, EveryStoryPlaysToItsEndByTapsInEveryLanguage) {
    // The order is that of the language numbers: 0 is "tw", 1 is "cn" and 2 is "en".
    const char* folders[] = {"tw", "cn", "en"};
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(folders[language]);
        if (language > 0) {
            TearDown();
            SetUp();
        }
        BootPlayerAt(0);
        host().Step(); // the game picks its language on its first frame
        Engine::ChangeLanguage(language);
        // One boot serves all forty stories of a language, as the end of each story raises the
        // level to the one the next story needs.
        for (int level = 0; level < 40; ++level) {
            const std::string story = StorySceneManager::StoryIdForLevel(level);
            SCOPED_TRACE(story);
            Enter(GameConst::Scene_Story);
            ASSERT_EQ(Machine().CurrentStory(), story);
            // Level 7 gives 7 / 5 + 1 = 2, so its script must be "chapter2" in the folder of the
            // chosen language.
            ASSERT_EQ(Machine().DumpState()["script"],
                      std::string("story/") + folders[language] + "/chapter" + std::to_string(level / 5 + 1));
            ReadToTheEnd();
            // The expectations inside the reading helper do not stop the test. Without this check
            // one stuck story would drag the following levels into failure with it.
            ASSERT_FALSE(HasFailure());
            ASSERT_EQ(NewPlayerData::Level(), level + 1);
            ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home, 2));
            // The message is built only when the check fails, and then the log holds at least one
            // line to show.
            ASSERT_EQ(Log::Count(LogLevel::Error), 0u) << Log::Lines().back().text;
        }
    }
}

} // namespace
