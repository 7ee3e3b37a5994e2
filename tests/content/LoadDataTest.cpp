/*
 * Checks how the data loading scene brings a save up to date and where it sends the player. Each
 * test boots straight into that scene with a set of save files, or with none, and runs until the
 * expected scene is active. The path taken is read from the log, filtered to the known bring-up
 * lines, and the result from the record and the files on disk. Tests that boot twice call TearDown
 * in between, and also FreshData when the second run must not see the first one's files.
 */
#include "core/shell/LoadSceneManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "platform/core/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "tests/content/StartupWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Every line the save's bring-up may write, so a test sees exactly which of them ran, in order.
const std::vector<std::string> BringUpLines = {
    "[New Player Data] 還沒創腳色過",
    "[New Player Data] 讀取備份檔案",
    "[New Player Data] 讀完備份，有創角色過",
    "[New Player Data] 讀完備份，還是沒有創角色過",
    "載入舊的 Player Data ...",
    "舊的 Player Data 載入完成",
    "[Player Data] 有檔案",
    "[Player Data] 還沒創腳色過",
    "[Player Data] 發現備份檔案",
    "[Player Data] 沒有發現備份檔案",
    "[Player Data] 也沒有備份",
    "[Player Data] 讀取備份中",
    "[New Player Data] 從舊的PlayerData複製檔案",
    "[New Player Data] 存檔",
};

// The lines common to each case where neither the current save nor its backup has a created
// player: both are tried, then the older format is loaded.
const std::vector<std::string> NoCurrentPlayer = {
    "[New Player Data] 還沒創腳色過", "[New Player Data] 讀取備份檔案", "[New Player Data] 讀完備份，還是沒有創角色過",
    "載入舊的 Player Data ...",       "舊的 Player Data 載入完成",
};

// Arriving home writes the record twice: the bunny's stand is stored as the scene sets the bunny up and as
// its object is enabled.
const std::vector<std::string> HomeArrival = {"[New Player Data] 存檔", "[New Player Data] 存檔"};

// Takes the first list by value, so the shared constants stay unchanged, and calls can be nested.
// For the "older" case that gives 5 + 3 + 2 = 10 lines.
std::vector<std::string> Then(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// One start-up situation and its full outcome. The lines must match exactly, in order and with
// repeats, so one save more or less fails the case.
struct MatrixCase {
    const char* name;
    const char* fixture; // under tests/fixtures/core/startup, empty for no files at all
    std::vector<std::string> lines;
    const char* route;
    bool createdPlayer;
    int level;
    int money;
};

class LoadDataTest : public testing_support::StartupWorld {
protected:
    void BootLoadData(const std::string& fixture) {
        // An empty name is passed on as it is, without the folder prefix, and means a start with
        // no files: "older" becomes "core/startup/older", "" stays "".
        BootAt(GameConst::Scene_LoadData, fixture.empty() ? "" : "core/startup/" + fixture);
    }
};

TEST_F(LoadDataTest, BringsTheSaveUpToDateFromEachSourceAndRoutes) {
    // The last save of each case is the default bunny cloth "00" being given (the new player owns none).
    const MatrixCase cases[] = {
        {"a created player in the main file", "created", {}, GameConst::Scene_Story, true, 0, 200},
        {"a player only in the backup", "backup",
         Then({"[New Player Data] 還沒創腳色過", "[New Player Data] 讀取備份檔案",
               "[New Player Data] 讀完備份，有創角色過", "[New Player Data] 存檔"},
              HomeArrival),
         GameConst::Scene_Home, true, 7, 740},
        {"an older save with a created player", "older",
         Then(Then(NoCurrentPlayer, {"[Player Data] 有檔案", "[New Player Data] 存檔", "[New Player Data] 存檔"}),
              HomeArrival),
         GameConst::Scene_Home, true, 3, 3000},
        {"only an older backup holding isFirstOpen", "older-backup",
         Then(NoCurrentPlayer,
              {"[Player Data] 還沒創腳色過", "[Player Data] 發現備份檔案", "[Player Data] 讀取備份中",
               "[New Player Data] 從舊的PlayerData複製檔案", "[New Player Data] 存檔", "[New Player Data] 存檔"}),
         GameConst::Scene_CreatePlayer, false, 0, 500},
        {"an older backup without isFirstOpen", "older-backup-unmarked",
         Then(NoCurrentPlayer, {"[Player Data] 還沒創腳色過", "[Player Data] 沒有發現備份檔案",
                                "[Player Data] 也沒有備份", "[New Player Data] 存檔"}),
         GameConst::Scene_CreatePlayer, false, 0, 0},
        {"nothing at all", "",
         Then(NoCurrentPlayer, {"[Player Data] 還沒創腳色過", "[Player Data] 沒有發現備份檔案",
                                "[Player Data] 也沒有備份", "[New Player Data] 存檔"}),
         GameConst::Scene_CreatePlayer, false, 0, 0},
    };
    for (const MatrixCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the previous case's run and then empties its data, so that a save written by one
        // case is not found by the next. On the first pass it runs before anything has been
        // booted.
        TearDown();
        FreshData();
        BootLoadData(c.fixture);
        ASSERT_TRUE(RunUntilScene(c.route)) << "stayed in " << SceneManager::ActiveSceneName();
        EXPECT_EQ(LinesAmong(BringUpLines), c.lines);
        EXPECT_EQ(NewPlayerData::IsCreatePlayer(), c.createdPlayer);
        EXPECT_EQ(NewPlayerData::Level(), c.level);
        EXPECT_EQ(NewPlayerData::Money(), c.money);
        // Holds in all cases. The "created" save logs no write, so it already owned the cloth; the
        // others may have been given it.
        EXPECT_TRUE(NewPlayerData::HasPimoCloth("00"));
    }
}

TEST_F(LoadDataTest, APlayerRestoredFromTheBackupIsWrittenBackToTheMainFile) {
    BootLoadData("backup");
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home));
    // Reads the file on disk and not the record in memory, which would look right even if nothing
    // had been written back.
    const auto main = nlohmann::json::parse(ReadData("Brakmoor/NewPlayerData.sav"));
    EXPECT_EQ(main["PlayerData"]["isCreatePlayer"], true);
    EXPECT_EQ(main["PlayerData"]["playerName"], "Bo");
    EXPECT_EQ(main["PlayerData"]["level"], 7);
}

TEST_F(LoadDataTest, TheOlderFilesAreReadButNeverWritten) {
    BootLoadData("older");
    // Both older files are kept as text before the run, so any later write to them, even one with
    // the same values in another layout, shows up.
    const std::string before = ReadData("Brakmoor/PlayerData.sav");
    const std::string backupBefore = ReadData("Brakmoor/PlayerData_Backup.sav");
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home));
    // Long enough for the periodic save to run as well, which must leave the older files alone
    // too.
    host().RunFor(20);
    EXPECT_EQ(ReadData("Brakmoor/PlayerData.sav"), before);
    EXPECT_EQ(ReadData("Brakmoor/PlayerData_Backup.sav"), backupBefore);
    // The next start finds the player in the current save and reads no older file.
    TearDown();
    // No fixture and no FreshData here: this start has to live on what the first run wrote.
    BootAt(GameConst::Scene_LoadData);
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Home));
    EXPECT_EQ(LinesAmong(BringUpLines), HomeArrival);
    EXPECT_EQ(NewPlayerData::PlayerName(), "Old Mo");
}

TEST_F(LoadDataTest, AnOwnedDefaultBunnyClothKeepsTheWornOne) {
    BootLoadData("created");
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Story));
    // This player already owns "00", so it is not given again and the worn cloth stays 1. The new
    // player below is given it and ends up wearing 0.
    EXPECT_EQ(NewPlayerData::NowPimoCloth(), 1);

    TearDown();
    FreshData();
    BootLoadData("");
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_CreatePlayer));
    EXPECT_TRUE(NewPlayerData::HasPimoCloth("00"));
    EXPECT_EQ(NewPlayerData::NowPimoCloth(), 0);
    // The gift also pays into the coin bubble, exactly once for the one cloth.
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), NewPlayerData::coinPerCloth);
}

TEST_F(LoadDataTest, StartsThePeriodicSaveOnTheFacade) {
    BootLoadData("created");
    ASSERT_TRUE(RunUntilScene(GameConst::Scene_Story));
    // The wait begins in the story scene, after the loading scene has been left, so the routine
    // has to outlive the scene that started it.
    host().RunFor(16.5);
    EXPECT_TRUE(Logged("[New Player Data] Save Routine"));
}

// The player check comes first, so without a created player the level is ignored, even at 12. With
// one, level 0 leads to the first story and 1 up to MAX_LEVEL leads home.
TEST_F(LoadDataTest, RoutesByPlayerAndLevel) {
    EXPECT_EQ(LoadSceneManager::RouteFor(false, 0), GameConst::Scene_CreatePlayer);
    EXPECT_EQ(LoadSceneManager::RouteFor(false, 12), GameConst::Scene_CreatePlayer);
    EXPECT_EQ(LoadSceneManager::RouteFor(true, 0), GameConst::Scene_Story);
    EXPECT_EQ(LoadSceneManager::RouteFor(true, 1), GameConst::Scene_Home);
    EXPECT_EQ(LoadSceneManager::RouteFor(true, GameConst::MAX_LEVEL), GameConst::Scene_Home);
}

} // namespace
