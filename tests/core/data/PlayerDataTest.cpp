/*
 * Feeds saves in the older format through PlayerData into NewPlayerData and checks which values
 * arrive, which are repaired and which are left alone. A save is written to disk before
 * CreateOlder, because the older record answers from it as soon as that call returns.
 * LoadDataFromPlayerData then copies into record.saved, where the checks look. PlayerData's
 * accessors are static and go through one shared instance, so a test needs an older record before
 * it asks them for values. The log is the second output: repairs show up as warnings, unreadable
 * files as errors.
 */
#include "core/data/PlayerData.h"

#include "core/data/NewPlayerData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "tests/core/data/DataWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace platform;

namespace {

// Reads in binary so that the save reaches the test byte for byte. A fixture that cannot be opened
// gives an empty string and no error here, so a wrong path shows up later as failed value checks.
std::string FixtureText(const std::string& path) {
    std::ifstream in(testing_support::Fixture("core/startup/" + path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayerDataTest : public data_tests::DataWorld {
protected:
    // The older record as the loading scene makes it: from a template, then Init.
    static PlayerData& CreateOlder() {
        Prefab prefab("PlayerData", [](GameObject& root) { root.AddComponent<PlayerData>(); });
        // The returned reference points at the component on the instantiated object and outlives
        // the local prefab; the caller does not own it.
        auto& older = *Instantiate(prefab)->GetComponent<PlayerData>();
        older.Init();
        return older;
    }
    // Matches a fragment at warning level; errors have to be looked up through Log directly. The
    // opening bracket matters in the fragments: "[Player Data]" is not part of "[New Player
    // Data]", so the two records' warnings stay apart.
    static bool Warned(const std::string& fragment) { return Log::Contains(LogLevel::Warning, fragment); }
};

TEST_F(PlayerDataTest, ImportsEveryOlderValueAndKeepsWhatTheOlderGameNeverHad) {
    BootData();
    WriteSave("Brakmoor/PlayerData.sav", FixtureText("older/Brakmoor/PlayerData.sav"));
    NewPlayerData& record = CreateAll();
    // Set to values that differ from a fresh record before the import, so the checks at the end
    // can tell "left untouched" from "reset to default".
    record.saved.nowTempleOffset = 2;
    record.saved.ownedPimoClothID = {"00", "04"};
    record.saved.nowPimoClothId = 4;
    record.saved.pimoClothWatchADTimes.insert_or_assign("05", 1);
    std::vector<bool> spawnFlag;
    // Subscribed before the import and kept alive by the scoped connection until the test ends.
    // Collecting the values in a vector also catches a repeated notification, not just a wrong
    // one.
    ScopedConnection c = NewPlayerData::OnIsCanReduceSpawnTimeChange.Subscribe([&](bool v) { spawnFlag.push_back(v); });

    PlayerData& older = CreateOlder();
    EXPECT_EQ(older.gameObject().name, "Player Data");
    // Stops here if the save was not read, since the value checks below would then say nothing
    // about the import.
    ASSERT_TRUE(PlayerData::IsCreatePlayer());
    record.LoadDataFromPlayerData();

    const NewPlayerData::Record& r = record.saved;
    EXPECT_FALSE(r.isFirstOpen);
    EXPECT_TRUE(r.isCreatePlayer);
    EXPECT_EQ(r.playerName, "Old Mo");
    EXPECT_EQ(r.sex, 1);
    EXPECT_EQ(r.money, 3000);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.templeStage, 2);
    EXPECT_FALSE(r.IsFirstUsePimoSkill);
    ASSERT_EQ(r.sceneObjectData.size(), 1u);
    EXPECT_EQ(r.sceneObjectData.at(301), EditableObjData({0.5f, -1.25f, 0}, {-1, 1, 1}));
    EXPECT_EQ(r.ownedBuilding, (OrderedMap<int, int>{{301, 2}, {302, 1}}));
    EXPECT_EQ(r.onSceneBuilding, (OrderedMap<int, int>{{301, 1}, {302, 0}}));
    // 302 stands before 301, unlike the key order of ownedBuilding, so a list rebuilt from that
    // map's keys would fail here.
    EXPECT_EQ(r.sortedOwnedBuildingID, (std::vector<int>{302, 301}));
    EXPECT_EQ(r.newBuildingIDs, (std::vector<int>{305}));
    EXPECT_EQ(r.PimoPosAndDir, PimoPosAndDir({1.5f, -2, 0}, Dir::right));
    EXPECT_EQ(r.ownedCatClothID, (std::vector<std::string>{"00", "02"}));
    EXPECT_EQ(r.nowCatClothId, 2);
    EXPECT_EQ(r.clothWatchADTimes, (OrderedMap<std::string, int>{{"03", 2}}));
    EXPECT_EQ(r.CatEditableObjData, EditableObjData({-1, 0.5f, 0}, {1, 1, 1}));
    EXPECT_EQ(r.coinBubbleMoney, 15);
    EXPECT_EQ(r.otherBelievers, (std::vector<std::string>{"monk"}));
    EXPECT_EQ(r.openedBeliever, (std::vector<std::string>{"ghost", "monk"}));
    EXPECT_EQ(r.newBeliever, (std::vector<std::string>{"monk"}));
    EXPECT_FALSE(r.isCanReduceSpawnTime);
    // Exactly one notification, carrying the imported value.
    EXPECT_EQ(spawnFlag, (std::vector<bool>{false}));
    EXPECT_EQ(r.watchVideoAdTimes, 6);
    EXPECT_EQ(r.watchInterstitialAdTimes, 2);
    // Never in the older save.
    EXPECT_EQ(r.nowTempleOffset, 2);
    EXPECT_EQ(r.ownedPimoClothID, (std::vector<std::string>{"00", "04"}));
    EXPECT_EQ(r.nowPimoClothId, 4);
    EXPECT_EQ(r.pimoClothWatchADTimes, (OrderedMap<std::string, int>{{"05", 1}}));
    EXPECT_FALSE(Warned("[Player Data]"));
    EXPECT_FALSE(Warned("[New Player Data]"));
}

TEST_F(PlayerDataTest, TheBackupGivesItsKeysWhileTheMainFileOnlyValuesStayFresh) {
    BootData();
    WriteSave("Brakmoor/PlayerData_Backup.sav", FixtureText("older-backup/Brakmoor/PlayerData_Backup.sav"));
    NewPlayerData& record = CreateAll();
    PlayerData& older = CreateOlder();
    // The backup is not picked up by creating the older record: Money is still 0 here although a
    // backup exists. LoadData_Backup has to be called explicitly, and before the import, for the
    // 500 to reach the new record.
    EXPECT_FALSE(PlayerData::IsCreatePlayer());
    EXPECT_EQ(PlayerData::Money(), 0) << "the main file is missing: defaults";
    ASSERT_TRUE(PlayerData::HasBackup());
    older.LoadData_Backup();
    record.LoadDataFromPlayerData();

    const NewPlayerData::Record& r = record.saved;
    EXPECT_EQ(r.money, 500);
    EXPECT_FALSE(r.isCreatePlayer);
    // The older defaults differ from the record's own: an empty name, cat cloth 0.
    EXPECT_EQ(r.playerName, "");
    EXPECT_EQ(r.nowCatClothId, 0);
    EXPECT_EQ(r.templeStage, 1);
    EXPECT_TRUE(r.isCanReduceSpawnTime);
    EXPECT_EQ(r.ownedCatClothID, (std::vector<std::string>{"00"}));
    // Read from the older main file only, which does not exist: fresh records, never nothing.
    EXPECT_EQ(r.PimoPosAndDir.pos, Vector3::zero());
    EXPECT_TRUE(r.clothWatchADTimes.empty());
    EXPECT_EQ(r.CatEditableObjData, EditableObjData());
}

TEST_F(PlayerDataTest, ValuesOutOfRangeAreBroughtIntoRangeWithAWarningNamingTheKey) {
    BootData();
    WriteSave("Brakmoor/PlayerData.sav", FixtureText("older-out-of-range/Brakmoor/PlayerData.sav"));
    NewPlayerData& record = CreateAll();
    CreateOlder();
    record.LoadDataFromPlayerData();

    const NewPlayerData::Record& r = record.saved;
    // Numbers outside a range go to its nearer end: sex 7 becomes 1, level 99 becomes 40, money
    // -50 becomes 0 and templeStage 0 becomes 1.
    EXPECT_EQ(r.sex, 1);
    EXPECT_EQ(r.money, 0);
    EXPECT_EQ(r.level, 40);
    EXPECT_EQ(r.templeStage, 1);
    EXPECT_EQ(r.nowCatClothId, 0);
    EXPECT_EQ(r.coinBubbleMoney, 0);
    EXPECT_EQ(r.watchVideoAdTimes, 0);
    // The count of -2 is raised to 0 but building 301 keeps its entry, and the sorted list still
    // names it.
    EXPECT_EQ(r.ownedBuilding, (OrderedMap<int, int>{{301, 0}}));
    EXPECT_EQ(r.sortedOwnedBuildingID, (std::vector<int>{301}));
    EXPECT_TRUE(r.sceneObjectData.empty());
    // As a loaded record keeps it: the bunny reads it as neither side.
    EXPECT_EQ(static_cast<int>(r.PimoPosAndDir.dir), 4);
    EXPECT_EQ(r.clothWatchADTimes, (OrderedMap<std::string, int>{{"03", 0}}));
    // A value of the wrong type is that key's default.
    EXPECT_TRUE(r.isCanReduceSpawnTime);
    // The tag shows which record made the repair. The worn cloth -3, for example, passes through
    // the older record and is corrected by the new one during the import.
    for (const char* key :
         {"[Player Data] Sex 7", "[Player Data] Money -50", "[Player Data] Level 99", "[Player Data] templeStage 0",
          "[Player Data] CoinBubbleMoney -5", "[Player Data] watchVideoAdTimes -1", "[Player Data] ownedBuilding -2",
          "[Player Data] ClothWatchAdTimes -4", "\"IsCanReduceSpawnTime\"", "[New Player Data] nowCatClothId -3",
          "[New Player Data] ownedBuilding", "[New Player Data] sortedOwnedBuildingID",
          "[New Player Data] sceneObjectData"}) {
        EXPECT_TRUE(Warned(key)) << key;
    }
}

TEST_F(PlayerDataTest, AnOlderFileThatDoesNotParseReadsAsMissingAndStaysAsItWas) {
    BootData();
    // Cut off after the Money key. The part before it already says isCreatePlayer is true, yet the
    // test expects false, so nothing is taken from the readable beginning.
    const std::string broken = "{\"isCreatePlayer\": true, \"Money\": ";
    WriteSave("Brakmoor/PlayerData.sav", broken);
    WriteSave("Brakmoor/PlayerData_Backup.sav", broken);
    CreateAll();
    CreateOlder();
    EXPECT_FALSE(PlayerData::IsCreatePlayer());
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_FALSE(PlayerData::HasBackup());
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "[Player Data] 舊存檔無法讀取"));
    // Both files must keep their exact bytes, and no renamed ".damaged" copy of the main file may
    // appear beside it.
    EXPECT_EQ(ReadSave("Brakmoor/PlayerData.sav"), broken);
    EXPECT_EQ(ReadSave("Brakmoor/PlayerData_Backup.sav"), broken);
    EXPECT_FALSE(SaveExists("Brakmoor/PlayerData.sav.damaged"));
}

// A missing file and a missing record are different cases: without a file the accessors give
// defaults, without a PlayerData component they throw.
TEST_F(PlayerDataTest, PropertiesNeedAnOlderRecord) {
    BootData();
    EXPECT_EQ(PlayerData::instance(), nullptr);
    EXPECT_THROW(PlayerData::IsCreatePlayer(), NullReferenceError);
}

} // namespace
