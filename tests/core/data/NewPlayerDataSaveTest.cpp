#include "core/data/NewPlayerData.h"

#include "core/shell/GameConst.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SaveStore.h"
#include "tests/core/data/DataWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace platform;

namespace {

class NewPlayerDataSaveTest : public data_tests::DataWorld {
protected:
    // Steps until `seconds` of game time have passed, noting the time of every periodic save.
    void RunNotingRoutineSaves(double seconds) {
        const double end = Time::time + seconds;
        while (Time::time < end - 1e-9) {
            const int before = LogCount("[New Player Data] Save Routine");
            host().Step();
            if (LogCount("[New Player Data] Save Routine") > before) {
                routineSaves.push_back(Time::time);
            }
        }
    }
    std::vector<double> routineSaves;
};

struct ChapterCase {
    int level, chapter, section, nextChapter, nextSection;
};

TEST_F(NewPlayerDataSaveTest, ChapterAndSectionFollowTheLevel) {
    BootData();
    NewPlayerData& record = CreateAll();
    const ChapterCase cases[] = {
        {0, 1, 0, 1, 1}, {1, 1, 1, 1, 2}, {5, 1, 5, 2, 1}, {6, 2, 1, 2, 2}, {39, 8, 4, 8, 5}, {40, 8, 5, 9, 1},
    };
    for (const ChapterCase& c : cases) {
        record.saved.level = c.level;
        EXPECT_EQ(NewPlayerData::Chapter(), c.chapter) << "level " << c.level;
        EXPECT_EQ(NewPlayerData::Section(), c.section) << "level " << c.level;
        EXPECT_EQ(NewPlayerData::NextChapter(), c.nextChapter) << "level " << c.level;
        EXPECT_EQ(NewPlayerData::NextSection(), c.nextSection) << "level " << c.level;
    }
    record.saved.level = 6;
    NewPlayerData::ShowChapterSectionText();
    for (const char* line : {"Chapter : 2", "Section : 1", "Next Chapter : 2", "Next Section : 2"}) {
        EXPECT_EQ(LogCount(line), 1) << line;
    }
}

TEST_F(NewPlayerDataSaveTest, FirstStartKeepsTheDefaultsAndSaysTheFileIsMissing) {
    BootData();
    NewPlayerData& record = CreateAll();
    EXPECT_EQ(&NewPlayerData::Instance(), &record);
    EXPECT_EQ(record.gameObject().name, "New Player Data");
    EXPECT_EQ(NewPlayerData::NowCatCloth(), 5);
    EXPECT_EQ(NewPlayerData::PlayerName(), "not named");
    EXPECT_EQ(NewPlayerData::TempleStage(), 1);
    EXPECT_TRUE(NewPlayerData::IsCanReduceSpawnTime());
    EXPECT_FALSE(NewPlayerData::IsCreatePlayer());

    std::vector<LogLine> lines = Log::Lines();
    auto missing = std::find_if(lines.begin(), lines.end(), [](const LogLine& l) { return l.text == "存檔不存在"; });
    ASSERT_NE(missing, lines.end());
    ASSERT_NE(missing + 1, lines.end());
    EXPECT_EQ((missing + 1)->text, SaveStore::FullPath("Brakmoor/NewPlayerData.sav").string());
    EXPECT_FALSE(SaveExists(NewPlayerData::MainSaveFile()));
}

TEST_F(NewPlayerDataSaveTest, AFileWithoutTheKeyChangesNothing) {
    BootData();
    WriteSave(NewPlayerData::MainSaveFile(), R"({"Something": {"money": 5}})");
    CreateAll();
    EXPECT_EQ(LogCount("Key 不在"), 1);
    EXPECT_EQ(NewPlayerData::Money(), 0);
}

TEST_F(NewPlayerDataSaveTest, MembersMissingFromTheFileKeepTheirCurrentValues) {
    BootData();
    WriteSave(NewPlayerData::MainSaveFile(), R"({"PlayerData": {"money": 321, "ownedPimoClothID": ["00"]}})");
    CreateAll([](NewPlayerData& r) {
        r.saved.playerName = "from the template";
        r.saved.coinBubbleMoney = 7;
        r.saved.ownedPimoClothID = {"00", "03"};
    });
    EXPECT_EQ(NewPlayerData::Money(), 321);
    EXPECT_EQ(NewPlayerData::PlayerName(), "from the template");
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 7);
    // A list in the file replaces the template's list whole.
    EXPECT_EQ(NewPlayerData::Instance().saved.ownedPimoClothID, (std::vector<std::string>{"00"}));
}

TEST_F(NewPlayerDataSaveTest, RoundTripKeepsEveryMemberInOrder) {
    BootData();
    NewPlayerData& first = CreateAll();
    NewPlayerData::Record& r = first.saved;
    r.isFirstOpen = false;
    r.isCreatePlayer = true;
    r.playerName = "小明";
    r.sex = 1;
    r.money = std::numeric_limits<int>::max();
    r.level = 17;
    r.templeStage = 3;
    r.nowTempleOffset = 2;
    r.IsFirstUsePimoSkill = false;
    // Insertion order, not key order; a mirrored placement and floats that print long.
    r.sceneObjectData.insert_or_assign(90302, EditableObjData({2.133487f, 0.881f, 0}, {-1, 1, 1}));
    r.sceneObjectData.insert_or_assign(301, EditableObjData({0.7690262f, -1.14462f, 0}, {1, 1, 1}));
    r.sceneObjectData.insert_or_assign(20301, EditableObjData({1e-7f, -0.1f, 3.4028235e38f}, {-0.5f, 2, 1}));
    r.ownedBuilding = {{302, 4}, {301, 9}};
    r.onSceneBuilding = {{302, 4}, {301, 9}};
    r.sortedOwnedBuildingID = {302, 301};
    r.newBuildingIDs = {330, 950};
    r.PimoPosAndDir = PimoPosAndDir({1.5f, -2.25f, 0}, Dir::right);
    r.ownedPimoClothID = {"00", "04"};
    r.nowPimoClothId = 4;
    r.pimoClothWatchADTimes = {{"04", 3}, {"02", 1}};
    r.ownedCatClothID = {"00", "01"};
    r.nowCatClothId = 1;
    r.clothWatchADTimes = {{"07", 2}, {"03", 1}};
    r.CatEditableObjData = EditableObjData({-3.3f, 1.25f, 0}, {-1, 1, 1});
    r.coinBubbleMoney = 20;
    r.otherBelievers = {"zombie"};
    r.openedBeliever = {"ghost", "farmer"};
    r.newBeliever = {"farmer"};
    r.isCanReduceSpawnTime = false;
    r.watchVideoAdTimes = 11;
    r.watchInterstitialAdTimes = 4;
    const OrderedJson written = WriteJson(r);
    NewPlayerData::SaveData();

    OrderedJson file = OrderedJson::parse(ReadSave(NewPlayerData::MainSaveFile()));
    std::vector<std::string> members;
    for (const auto& [name, value] : file.at("PlayerData").items()) {
        members.push_back(name);
    }
    const std::vector<std::string> expected = {"isFirstOpen",
                                               "isCreatePlayer",
                                               "playerName",
                                               "sex",
                                               "money",
                                               "level",
                                               "templeStage",
                                               "nowTempleOffset",
                                               "IsFirstUsePimoSkill",
                                               "sceneObjectData",
                                               "ownedBuilding",
                                               "onSceneBuilding",
                                               "sortedOwnedBuildingID",
                                               "newBuildingIDs",
                                               "PimoPosAndDir",
                                               "ownedPimoClothID",
                                               "nowPimoClothId",
                                               "pimoClothWatchADTimes",
                                               "ownedCatClothID",
                                               "nowCatClothId",
                                               "clothWatchADTimes",
                                               "CatEditableObjData",
                                               "coinBubbleMoney",
                                               "otherBelievers",
                                               "openedBeliever",
                                               "newBeliever",
                                               "isCanReduceSpawnTime",
                                               "watchVideoAdTimes",
                                               "watchInterstitialAdTimes"};
    EXPECT_EQ(members, expected);
    EXPECT_EQ(file["PlayerData"]["PimoPosAndDir"].dump(), R"({"pos":{"x":1.5,"y":-2.25,"z":0.0},"dir":-1})");

    GameObject::DestroyImmediate(&first.gameObject());
    NewPlayerData& second = CreateRecord();
    EXPECT_EQ(WriteJson(second.saved), written);
    std::vector<int> keys;
    for (const auto& [key, placement] : second.saved.sceneObjectData) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<int>{90302, 301, 20301}));
    EXPECT_EQ(second.saved.sceneObjectData.at(20301).localPos.x, 1e-7f);
    EXPECT_EQ(second.saved.sceneObjectData.at(20301).localPos.z, 3.4028235e38f);
    EXPECT_EQ(second.saved.sceneObjectData.at(90302).localScale.x, -1.0f);
    EXPECT_EQ(second.saved.PimoPosAndDir.dir, Dir::right);
}

TEST_F(NewPlayerDataSaveTest, PeriodicSaveWaitsFifteenSecondsAfterTheLastMainSave) {
    BootData();
    NewPlayerData& record = CreateAll();
    record.StartRoutine(NewPlayerData::SaveDataAndBackupEvery15Sec());
    RunNotingRoutineSaves(40.0);
    ASSERT_EQ(routineSaves.size(), 2u);
    EXPECT_NEAR(routineSaves[0], 15.0, 1e-6);
    EXPECT_NEAR(routineSaves[1], 30.0, 1e-6);

    // An explicit save at 40 s: the checks at 41 to 54 s wait, the one at 55 s saves.
    routineSaves.clear();
    NewPlayerData::SaveData();
    EXPECT_NEAR(record.lastSaveDataTime, 40.0, 1e-6);
    RunNotingRoutineSaves(14.5);
    EXPECT_TRUE(routineSaves.empty());
    RunNotingRoutineSaves(1.0);
    ASSERT_EQ(routineSaves.size(), 1u);
    EXPECT_NEAR(routineSaves[0], 55.0, 1e-6);
}

TEST_F(NewPlayerDataSaveTest, TheBackupDoesNotPostponeThePeriodicSave) {
    BootData();
    NewPlayerData& record = CreateAll();
    record.StartRoutine(NewPlayerData::SaveDataAndBackupEvery15Sec());
    host().RunFor(40.0);
    NewPlayerData::SaveData();
    host().RunFor(10.0);
    NewPlayerData::MakeMoney(90);
    NewPlayerData::SaveData_Backup();
    EXPECT_NEAR(record.lastSaveDataTime, 40.0, 1e-6);
    EXPECT_EQ(LogCount("[New Player Data] 備份存檔"), 1);
    EXPECT_EQ(OrderedJson::parse(ReadSave(NewPlayerData::BackupSaveFile()))["PlayerData"]["money"], 90);

    RunNotingRoutineSaves(5.5);
    ASSERT_EQ(routineSaves.size(), 1u);
    EXPECT_NEAR(routineSaves[0], 55.0, 1e-6);
}

// A damaged main save is set aside, the record keeps its defaults, and the backup gets its turn.
TEST_F(NewPlayerDataSaveTest, ADamagedMainSaveIsSetAsideAndTheBackupStillLoads) {
    const char* damaged[] = {
        "{\"PlayerData\": {\"money\": 5",                             // cut short
        "",                                                           // empty
        "[1, 2]",                                                     // not an object
        R"({"PlayerData": {"money": "lots"}})",                       // wrong type
        R"({"PlayerData": {"sceneObjectData": {"x": {}}}})",          // key that is no number
        R"({"PlayerData": {"PimoPosAndDir": {"dir": "left"}}})",      // facing of the wrong type
        R"({"PlayerData": {"level": 23, "ownedPimoClothID": "00"}})", // one wrong type spoils the file
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        BootData();
        std::filesystem::remove_all(std::filesystem::path(DataFolder()) / GameConst::SavePath);
        WriteSave(NewPlayerData::MainSaveFile(), text);
        WriteSave(NewPlayerData::BackupSaveFile(),
                  R"({"PlayerData": {"isCreatePlayer": true, "money": 77, "playerName": "Backup"}})");
        CreateAll();
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "存檔損毀"));
        EXPECT_FALSE(NewPlayerData::IsCreatePlayer());
        EXPECT_EQ(NewPlayerData::Money(), 0);
        EXPECT_FALSE(SaveExists(NewPlayerData::MainSaveFile()));
        EXPECT_EQ(ReadSave(NewPlayerData::MainSaveFile() + ".damaged"), text);

        NewPlayerData::LoadData_Backup();
        EXPECT_TRUE(NewPlayerData::IsCreatePlayer());
        EXPECT_EQ(NewPlayerData::Money(), 77);
        NewPlayerData::SaveData();
        EXPECT_EQ(OrderedJson::parse(ReadSave(NewPlayerData::MainSaveFile()))["PlayerData"]["playerName"], "Backup");
        EXPECT_EQ(ReadSave(NewPlayerData::MainSaveFile() + ".damaged"), text);
        host().Teardown();
    }
}

// A player's save with a facing of neither side: everything loads, the facing as it was.
TEST_F(NewPlayerDataSaveTest, AnOddFacingLoadsWithTheWholeRecord) {
    BootData();
    std::ifstream in(testing_support::Fixture("core/NewPlayerData.sav"));
    WriteSave(NewPlayerData::MainSaveFile(), std::string(std::istreambuf_iterator<char>(in), {}));
    CreateAll();
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "存檔損毀"));
    EXPECT_FALSE(SaveExists(NewPlayerData::MainSaveFile() + ".damaged"));
    const NewPlayerData::Record& r = NewPlayerData::Instance().saved;
    EXPECT_EQ(r.level, 23);
    EXPECT_EQ(r.money, 5000);
    EXPECT_EQ(static_cast<int>(r.PimoPosAndDir.dir), 0);
    EXPECT_EQ(r.PimoPosAndDir.pos, Vector3(1.25f, -3.5f, 0));
    EXPECT_TRUE(r.isCreatePlayer);
    EXPECT_FALSE(r.isFirstOpen);
    EXPECT_EQ(r.playerName, "Mirela");
    EXPECT_EQ(r.sex, 1);
    EXPECT_EQ(r.templeStage, 3);
    EXPECT_EQ(r.nowTempleOffset, 1);
    EXPECT_EQ(r.sceneObjectData.size(), 2u);
    EXPECT_EQ(r.sceneObjectData.at(10315).localScale, Vector3(-1, 1, 1));
    EXPECT_EQ(r.ownedBuilding.at(301), 9);
    EXPECT_EQ(r.onSceneBuilding.at(315), 1);
    EXPECT_EQ(r.sortedOwnedBuildingID, (std::vector<int>{301, 302, 315}));
    EXPECT_EQ(r.newBuildingIDs, std::vector<int>{322});
    EXPECT_EQ(r.ownedPimoClothID, (std::vector<std::string>{"00", "03"}));
    EXPECT_EQ(r.nowPimoClothId, 3);
    EXPECT_EQ(r.pimoClothWatchADTimes.at("04"), 2);
    EXPECT_EQ(r.ownedCatClothID, (std::vector<std::string>{"00", "02"}));
    EXPECT_EQ(r.nowCatClothId, 2);
    EXPECT_EQ(r.clothWatchADTimes.at("05"), 1);
    EXPECT_EQ(r.CatEditableObjData.localPos, Vector3(2, -4, 0));
    EXPECT_EQ(r.coinBubbleMoney, 20);
    EXPECT_EQ(r.otherBelievers, std::vector<std::string>{"astronaut"});
    EXPECT_EQ(r.openedBeliever, (std::vector<std::string>{"ghost", "farmer"}));
    EXPECT_EQ(r.newBeliever, std::vector<std::string>{"farmer"});
    EXPECT_FALSE(r.isCanReduceSpawnTime);
    EXPECT_EQ(r.watchVideoAdTimes, 7);
    EXPECT_EQ(r.watchInterstitialAdTimes, 3);

    // Saved again, the facing stays what it was.
    NewPlayerData::SaveData();
    EXPECT_EQ(OrderedJson::parse(ReadSave(NewPlayerData::MainSaveFile()))["PlayerData"]["PimoPosAndDir"]["dir"], 0);
}

// An out-of-range value is brought into range with a warning naming it; the rest of the record loads.
TEST_F(NewPlayerDataSaveTest, OutOfRangeValuesAreMendedAndTheRestLoads) {
    struct Case {
        const char* member;
        const char* json;
        std::function<void(const NewPlayerData::Record&)> check;
    };
    const Case cases[] = {
        {"level", R"("level": 41)", [](const auto& r) { EXPECT_EQ(r.level, 40); }},
        {"level", R"("level": -2)", [](const auto& r) { EXPECT_EQ(r.level, 0); }},
        {"money", R"("money": -50)", [](const auto& r) { EXPECT_EQ(r.money, 0); }},
        {"nowCatClothId", R"("nowCatClothId": 77)", [](const auto& r) { EXPECT_EQ(r.nowCatClothId, 0); }},
        {"nowCatClothId", R"("nowCatClothId": -1)", [](const auto& r) { EXPECT_EQ(r.nowCatClothId, 0); }},
        // The bunny's table has no seventh cloth, the cat's has.
        {"nowPimoClothId", R"("nowPimoClothId": 7)", [](const auto& r) { EXPECT_EQ(r.nowPimoClothId, 0); }},
        {"ownedBuilding", R"("ownedBuilding": {"12000": 1, "301": 2})",
         [](const auto& r) {
             EXPECT_EQ(r.ownedBuilding.size(), 1u);
             EXPECT_EQ(r.ownedBuilding.at(301), 2);
         }},
        {"sceneObjectData", R"("sceneObjectData": {"-5": {}, "10301": {}})",
         [](const auto& r) {
             EXPECT_EQ(r.sceneObjectData.size(), 1u);
             EXPECT_TRUE(r.sceneObjectData.contains(10301));
         }},
        {"newBuildingIDs", R"("newBuildingIDs": [322, -1, 10000])",
         [](const auto& r) { EXPECT_EQ(r.newBuildingIDs, std::vector<int>{322}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        BootData();
        WriteSave(NewPlayerData::MainSaveFile(), std::string(R"({"PlayerData": {"playerName": "Kept", "money": 90, )") +
                                                     R"("nowCatClothId": 3, )" + c.json + "}}");
        CreateAll();
        const NewPlayerData::Record& r = NewPlayerData::Instance().saved;
        c.check(r);
        EXPECT_EQ(r.playerName, "Kept");
        if (std::string(c.member) != "money") {
            EXPECT_EQ(r.money, 90);
        }
        if (std::string(c.member) != "nowCatClothId") {
            EXPECT_EQ(r.nowCatClothId, 3);
        }
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, std::string("[New Player Data] ") + c.member)) << c.member;
        EXPECT_FALSE(Log::Contains(LogLevel::Error, "存檔損毀"));
        EXPECT_TRUE(SaveExists(NewPlayerData::MainSaveFile()));
        host().Teardown();
    }
}

TEST_F(NewPlayerDataSaveTest, ADamagedBackupIsSkippedAndKeptAsideBeforeItIsReplaced) {
    BootData();
    WriteSave(NewPlayerData::BackupSaveFile(), "not json at all");
    CreateAll();
    NewPlayerData::LoadData_Backup();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "存檔損毀"));
    EXPECT_EQ(ReadSave(NewPlayerData::BackupSaveFile() + ".damaged"), "not json at all");

    // Damaged again after the load: the backup save sets it aside instead of failing.
    WriteSave(NewPlayerData::BackupSaveFile(), "{{{");
    NewPlayerData::MakeMoney(12);
    NewPlayerData::SaveData_Backup();
    EXPECT_EQ(ReadSave(NewPlayerData::BackupSaveFile() + ".damaged"), "{{{");
    EXPECT_EQ(OrderedJson::parse(ReadSave(NewPlayerData::BackupSaveFile()))["PlayerData"]["money"], 12);
}

TEST_F(NewPlayerDataSaveTest, PauseFocusLossAndQuitSaveTheRecord) {
    BootData();
    CreateAll();
    auto savedMoney = [this] {
        return OrderedJson::parse(ReadSave(NewPlayerData::MainSaveFile()))["PlayerData"]["money"].get<int>();
    };
    NewPlayerData::MakeMoney(10);
    host().Pause(true);
    host().Step();
    EXPECT_EQ(savedMoney(), 10);

    NewPlayerData::MakeMoney(10);
    host().Pause(false);
    host().Focus(true);
    host().Step();
    EXPECT_EQ(savedMoney(), 10);

    host().Focus(false);
    host().Step();
    EXPECT_EQ(savedMoney(), 20);

    NewPlayerData::MakeMoney(10);
    host().Quit();
    host().Step();
    EXPECT_EQ(savedMoney(), 30);
    EXPECT_EQ(LogCount("[New Player Data] 存檔"), 3);
}

TEST_F(NewPlayerDataSaveTest, LastSaveTimeOffsetIsLoggedInLocalTime) {
    BootData();
    CreateAll();
    Clock::SetLocalOffset(8 * 3600);
    NewPlayerData::SaveData();
    const DateTime saved = Clock::LocalNow();
    host().AdvanceClock(3725);
    NewPlayerData::ShowLastSaveDateTimeOffset();
    EXPECT_EQ(LogCount("last save time " + saved.ToString()), 1);
    EXPECT_EQ(LogCount("offset time 01:02:05"), 1);
    EXPECT_EQ(LogCount("now time " + Clock::LocalNow().ToString()), 1);
}

} // namespace

// Records that once cost the player the whole game (record and backup alike): each loads what it holds, with a
// warning that names what was wrong, and nothing is set aside.
TEST_F(NewPlayerDataSaveTest, DamagedRecordsLoadWhatTheyHoldWithAWarning) {
    struct Case {
        const char* fixture;
        const char* warning;
        std::function<void(const NewPlayerData::Record&)> check;
    };
    const Case cases[] = {
        {"money-too-large.sav", "member 'money': number 2147483648 is out of range",
         [](const auto& r) { EXPECT_EQ(r.money, std::numeric_limits<int>::max()); }},
        {"building-x-too-large.sav", "sceneObjectData",
         [](const auto& r) {
             ASSERT_TRUE(r.sceneObjectData.contains(10301));
             EXPECT_EQ(r.sceneObjectData.at(10301).localPos.x, std::numeric_limits<float>::max());
             EXPECT_EQ(r.sceneObjectData.at(10301).localPos.y, -1.5f);
             EXPECT_EQ(r.money, 90);
         }},
        {"lone-surrogate-name.sav", "lone surrogate escape read as U+FFFD",
         [](const auto& r) {
             EXPECT_EQ(r.playerName, "K\xEF\xBF\xBD"
                                     "ept");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        BootData();
        std::ifstream in(testing_support::Fixture(std::string("core/records/") + c.fixture));
        WriteSave(NewPlayerData::MainSaveFile(), std::string(std::istreambuf_iterator<char>(in), {}));
        CreateAll();
        const NewPlayerData::Record& r = NewPlayerData::Instance().saved;
        EXPECT_TRUE(r.isCreatePlayer);
        EXPECT_EQ(r.level, 12);
        c.check(r);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, c.warning)) << c.warning;
        EXPECT_FALSE(Log::Contains(LogLevel::Error, "存檔損毀"));
        EXPECT_FALSE(SaveExists(NewPlayerData::MainSaveFile() + ".damaged"));
        // Written back, the value is in range and the name is valid text: the next start reads it cleanly.
        NewPlayerData::SaveData();
        const std::string saved = ReadSave(NewPlayerData::MainSaveFile());
        EXPECT_EQ(saved.find("\\ud800"), std::string::npos);
        EXPECT_TRUE(OrderedJson::accept(saved));
        host().Teardown();
    }
}

TEST_F(NewPlayerDataSaveTest, AMissingKeyIsLoggedWithItsFileAndTheBackupLoads) {
    BootData();
    std::ifstream in(testing_support::Fixture("core/records/missing-key.sav"));
    WriteSave(NewPlayerData::MainSaveFile(), std::string(std::istreambuf_iterator<char>(in), {}));
    WriteSave(NewPlayerData::BackupSaveFile(), R"({"PlayerData": {"isCreatePlayer": true, "level": 4}})");
    CreateAll();
    EXPECT_FALSE(NewPlayerData::IsCreatePlayer());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "the key 'PlayerData' is missing from " +
                                                     SaveStore::FullPath(NewPlayerData::MainSaveFile()).string()));
    NewPlayerData::LoadData_Backup();
    EXPECT_EQ(NewPlayerData::Level(), 4);
}

// A FIFO in the record's place used to hang the start; a folder there is no damage but an error, never a new
// game over the player's record.
TEST_F(NewPlayerDataSaveTest, WhatIsNoRegularFileNeverHangsAndAFolderIsAnError) {
    BootData();
    const std::filesystem::path main = SaveStore::FullPath(NewPlayerData::MainSaveFile());
    std::filesystem::create_directories(main.parent_path());
    ASSERT_EQ(::mkfifo(main.c_str(), 0600), 0);
    WriteSave(NewPlayerData::BackupSaveFile(), R"({"PlayerData": {"isCreatePlayer": true, "level": 4}})");
    CreateAll();
    EXPECT_FALSE(NewPlayerData::IsCreatePlayer());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "it is a FIFO, not a regular file: moved aside"));
    EXPECT_TRUE(std::filesystem::is_fifo(main.string() + ".damaged"));
    NewPlayerData::LoadData_Backup();
    EXPECT_EQ(NewPlayerData::Level(), 4);
    NewPlayerData::SaveData();
    EXPECT_TRUE(std::filesystem::is_regular_file(main));
    host().Teardown();

    BootData();
    std::filesystem::remove(main);
    std::filesystem::create_directories(main);
    CreateAll();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "it is a folder"));
    EXPECT_EQ(LogCount("存檔不存在"), 0);
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "存檔損毀"));
    EXPECT_TRUE(std::filesystem::is_directory(main)) << "left where it is, not set aside";
}
