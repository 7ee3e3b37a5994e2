#include "core/data/NewPlayerData.h"

#include "core/data/HintQueue.h"
#include "core/data/NewPlayerDataHooks.h"
#include "core/data/StringTable.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "tests/core/data/DataWorld.h"
#include "tests/core/shell/RecordingFirebase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A journal of the record's change events, in the order they were raised, with what the record held then.
class NewPlayerDataRulesTest : public data_tests::DataWorld {
protected:
    void Listen() {
        bag += NewPlayerData::OnMakeMoney.Subscribe(
            [this](int a) { Note("make " + std::to_string(a) + " at " + std::to_string(NewPlayerData::Money())); });
        bag += NewPlayerData::OnSpendMoney.Subscribe(
            [this](int a) { Note("spend " + std::to_string(a) + " at " + std::to_string(NewPlayerData::Money())); });
        bag += NewPlayerData::OnMoneyChange.Subscribe([this](int m) { Note("money " + std::to_string(m)); });
        bag += NewPlayerData::OnBuyBuilding.Subscribe([this](int id) { Note("buy " + std::to_string(id)); });
        bag += NewPlayerData::OnBuildBuilding.Subscribe([this](int id) { Note("build " + std::to_string(id)); });
        bag += NewPlayerData::OnDestoryBuilding.Subscribe([this](int id) { Note("destroy " + std::to_string(id)); });
        bag += NewPlayerData::OnClearAllBuilding.Subscribe([this] { Note("clear"); });
        bag += NewPlayerData::OnNewBuildingIDsCountChange.Subscribe(
            [this](int n) { Note("new buildings " + std::to_string(n)); });
        bag += NewPlayerData::OnLevelChange.Subscribe([this](int l) { Note("level " + std::to_string(l)); });
        bag += NewPlayerData::OnClothChange.Subscribe([this](int c) { Note("cloth " + std::to_string(c)); });
        bag += NewPlayerData::OnAddNewBeliever.Subscribe([this] { Note("new believer"); });
        bag += NewPlayerData::OnNewBelieverCountChange.Subscribe(
            [this](int n) { Note("new believers " + std::to_string(n)); });
        bag += NewPlayerData::OnIsCanReduceSpawnTimeChange.Subscribe(
            [this](bool b) { Note(std::string("bell ") + (b ? "on" : "off")); });
    }
    void Note(std::string line) { journal.push_back(std::move(line)); }
    static int Saves() { return LogCount("[New Player Data] 存檔"); }
    // Puts bought and placed counts straight into the record.
    static void Own(int id, int owned, int placed) {
        NewPlayerData::Record& r = NewPlayerData::Instance().saved;
        r.ownedBuilding.insert_or_assign(id, owned);
        r.onSceneBuilding.insert_or_assign(id, placed);
        r.sortedOwnedBuildingID.push_back(id);
    }

    ConnectionBag bag;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

template <class T>
concept Clearable = requires(T& e) {
    e.Clear();
};
template <class T>
concept Raisable = requires(T& e) {
    e.Raise();
}
|| requires(T& e) {
    e.Raise(0);
};

// Listeners reach the change events only to subscribe: no caller can raise them or drop the others.
static_assert(!Clearable<decltype(NewPlayerData::OnMoneyChange)> && !Raisable<decltype(NewPlayerData::OnMoneyChange)>);
static_assert(!Clearable<decltype(NewPlayerData::OnClearAllBuilding)> &&
              !Raisable<decltype(NewPlayerData::OnClearAllBuilding)>);
static_assert(!Clearable<decltype(Game::OnAppQuit)> && !Raisable<decltype(Game::OnAppQuit)>);
static_assert(!Clearable<decltype(Zentrok::Engine::OnSceneSwitch)> &&
              !Raisable<decltype(Zentrok::Engine::OnSceneSwitch)>);

TEST_F(NewPlayerDataRulesTest, MoneyEventsComeAroundTheChangeInOrder) {
    BootData();
    CreateAll([](NewPlayerData& r) { r.saved.money = 100; });
    Listen();
    NewPlayerData::MakeMoney(50);
    EXPECT_EQ(journal, (Journal{"make 50 at 100", "money 150"}));

    journal.clear();
    NewPlayerData::Instance().saved.money = 100;
    EXPECT_TRUE(NewPlayerData::SpendMoney(100));
    EXPECT_EQ(journal, (Journal{"spend -100 at 100", "money 0"}));

    journal.clear();
    NewPlayerData::Instance().saved.money = 99;
    EXPECT_FALSE(NewPlayerData::SpendMoney(100));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(NewPlayerData::Money(), 99);
    EXPECT_THROW(NewPlayerData::SpendMoney(-1), ArgumentError);
    EXPECT_EQ(Saves(), 0);

    NewPlayerData::ChangeMoney(5000);
    NewPlayerData::ChangeLevel(30);
    EXPECT_EQ(NewPlayerData::Money(), 99);
    EXPECT_EQ(NewPlayerData::Level(), 0);
}

TEST_F(NewPlayerDataRulesTest, MoneySaturatesInsteadOfOverflowing) {
    BootData();
    CreateAll([](NewPlayerData& r) { r.saved.money = 100; });
    Listen();
    NewPlayerData::MakeMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(NewPlayerData::Money(), std::numeric_limits<int>::max());
    NewPlayerData::MakeMoney(1);
    EXPECT_EQ(NewPlayerData::Money(), std::numeric_limits<int>::max());
    EXPECT_EQ(journal.back(), "money " + std::to_string(std::numeric_limits<int>::max()));
    NewPlayerData::Instance().saved.money = -10;
    NewPlayerData::MakeMoney(std::numeric_limits<int>::min());
    EXPECT_EQ(NewPlayerData::Money(), std::numeric_limits<int>::min());
}

struct Owned {
    int id, owned, placed;
};
struct BuildBarCase {
    const char* name;
    std::vector<Owned> buildings;
    std::vector<int> order;
};

TEST_F(NewPlayerDataRulesTest, BuildBarPutsBuildingsWithCopiesLeftFirst) {
    const BuildBarCase cases[] = {
        {"the shop example", {{305, 1, 1}, {301, 9, 9}, {302, 4, 3}, {350, 2, 0}}, {302, 350, 301, 305}},
        {"a new one before smaller placed ids", {{301, 9, 9}, {302, 4, 4}, {340, 1, 0}}, {340, 301, 302}},
        {"more placed than bought counts as left", {{310, 1, 3}, {301, 2, 2}, {305, 1, 0}}, {305, 310, 301}},
        {"all placed ascending", {{320, 2, 2}, {303, 1, 1}, {311, 5, 5}}, {303, 311, 320}},
    };
    for (const BuildBarCase& c : cases) {
        SCOPED_TRACE(c.name);
        BootData();
        CreateAll();
        for (const Owned& b : c.buildings) {
            Own(b.id, b.owned, b.placed);
        }
        NewPlayerData::SortOwnedBuilding();
        EXPECT_EQ(NewPlayerData::SortedOwnedBuildingID(), c.order);
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(NewPlayerData::GetSortedBuildingID(static_cast<int>(i)), c.order[i]);
        }
    }
}

TEST_F(NewPlayerDataRulesTest, BuyingANewBuildingPutsItIntoTheBarAndSaves) {
    BootData();
    CreateAll();
    Listen();
    Own(301, 9, 9);
    NewPlayerData::BuyBuilding(305);
    EXPECT_EQ(journal, (Journal{"buy 305"}));
    EXPECT_EQ(NewPlayerData::SortedOwnedBuildingID(), (std::vector<int>{305, 301}));
    EXPECT_EQ(NewPlayerData::GetBuildingCount(305), 1);
    EXPECT_EQ(NewPlayerData::GetBuildingOnSceneCount(305), 0);
    EXPECT_EQ(NewPlayerData::GetCanBuildCount(305), 1);
    EXPECT_EQ(NewPlayerData::GetAllOwnedBuildingCount(), 2);
    EXPECT_EQ(Saves(), 1);

    NewPlayerData::BuildBuilding(305);
    NewPlayerData::BuildBuilding(999); // never bought: nothing changes or is raised
    EXPECT_EQ(journal, (Journal{"buy 305", "build 305"}));
    EXPECT_EQ(NewPlayerData::GetBuildingOnSceneCount(999), 0);
    EXPECT_EQ(NewPlayerData::GetCanBuildCount(999), 0);
    EXPECT_EQ(NewPlayerData::GetAllOnSceneBuildingCount(), 10);
    EXPECT_EQ(Saves(), 1);
    try {
        NewPlayerData::GetSortedBuildingID(2);
        FAIL() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("index 2"), std::string::npos);
    }
    EXPECT_THROW(NewPlayerData::GetSortedBuildingID(-1), ArgumentError);
}

TEST_F(NewPlayerDataRulesTest, StoringBuildingsBackKeepsWhatWasBought) {
    BootData();
    CreateAll();
    Listen();
    Own(301, 9, 9);
    Own(302, 4, 3);
    NewPlayerData::SceneObjectData().insert_or_assign(301, EditableObjData());

    NewPlayerData::DestoryBuilding(777);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "銷毀不再場上的物件?!?!?!?!"));
    NewPlayerData::DestoryBuilding(301);
    EXPECT_EQ(NewPlayerData::GetBuildingOnSceneCount(301), 8);

    NewPlayerData::Instance().saved.onSceneBuilding.insert_or_assign(302, 6);
    EXPECT_EQ(NewPlayerData::GetCanBuildCount(302), -2);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "建置數量大於 最大上限"));

    NewPlayerData::ClearAllBuilding();
    EXPECT_EQ(journal, (Journal{"destroy 301", "clear"}));
    EXPECT_EQ(NewPlayerData::GetAllOnSceneBuildingCount(), 0);
    EXPECT_EQ(NewPlayerData::GetBuildingCount(301), 9);
    EXPECT_EQ(NewPlayerData::GetBuildingCount(302), 4);
    EXPECT_TRUE(NewPlayerData::SceneObjectData().empty());
    // Not re-sorted until build mode ends.
    EXPECT_EQ(NewPlayerData::SortedOwnedBuildingID(), (std::vector<int>{301, 302}));
    EXPECT_EQ(Saves(), 0);
}

TEST_F(NewPlayerDataRulesTest, FirstInGameSetsUpTheNewGame) {
    BootData();
    CreateAll([](NewPlayerData& r) { r.saved.level = 3; });
    Listen();
    NewPlayerData::FirstInGame();

    Journal expected = {"cloth 0", "cloth 0"};
    for (int s = 0; s < 13; ++s) {
        const std::string id = s < 9 ? "301" : "302";
        expected.push_back("buy " + id);
        expected.push_back("build " + id);
    }
    expected.push_back("new believer");
    expected.push_back("new believers 1");
    EXPECT_EQ(journal, expected);

    EXPECT_EQ(NewPlayerData::Money(), 200);
    EXPECT_EQ(NewPlayerData::Level(), 0);
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 10);
    EXPECT_EQ(NewPlayerData::NowCatCloth(), 0);
    EXPECT_EQ(NewPlayerData::NowPimoCloth(), 0);
    EXPECT_TRUE(NewPlayerData::HasCloth("00"));
    EXPECT_TRUE(NewPlayerData::HasPimoCloth("00"));
    EXPECT_EQ(NewPlayerData::SortedOwnedBuildingID(), (std::vector<int>{302, 301}));
    EXPECT_EQ(NewPlayerData::GetBuildingCount(301), 9);
    EXPECT_EQ(NewPlayerData::GetBuildingOnSceneCount(302), 4);
    EXPECT_EQ(NewPlayerData::OpenedBeliever(), (std::vector<std::string>{"ghost"}));
    EXPECT_TRUE(NewPlayerData::IsContainsNewBeliever("ghost"));

    std::vector<int> keys;
    for (const auto& [key, placement] : NewPlayerData::SceneObjectData()) {
        keys.push_back(key);
        EXPECT_EQ(placement.localScale, Vector3::one());
        EXPECT_EQ(placement.localPos.z, 0.0f);
    }
    std::vector<int> expectedKeys;
    for (int s = 0; s < 13; ++s) {
        expectedKeys.push_back(s * 10000 + (s < 9 ? 301 : 302));
    }
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(NewPlayerData::SceneObjectData().at(90302).localPos, Vector3(2.133487f, 0.881f, 0));
    EXPECT_EQ(NewPlayerData::SceneObjectData().at(301).localPos, Vector3(0.7690262f, -1.14462f, 0));
    EXPECT_EQ(NewPlayerData::SceneObjectData().at(120302).localPos, Vector3(0.4065341f, -6.435956f, 0));

    // Two cloths and thirteen purchases saved; the last placement and "ghost" wait for the next save.
    EXPECT_EQ(Saves(), 15);
    OrderedJson file = OrderedJson::parse(ReadSave(NewPlayerData::MainSaveFile()))["PlayerData"];
    EXPECT_EQ(file["onSceneBuilding"]["302"], 3);
    EXPECT_EQ(file["sceneObjectData"].size(), 12u);
    EXPECT_TRUE(file["openedBeliever"].empty());

    // The bubbles' stand-in wrote its file; the believers' list is the home area's (no content here).
    EXPECT_EQ(SaveStore::Load<int>(GameConst::SaveKey_CoinBubbleCount,
                                   GameConst::SaveFile(NewPlayerDataHooks::CoinBubbleCountPath), 0),
              6);
    EXPECT_FALSE(SaveStore::Exists(GameConst::SaveFile(GameConst::SavePath_LastOnSceneBeliever)));
}

TEST_F(NewPlayerDataRulesTest, FirstInGameCallsTheHooksItIsGiven) {
    BootData();
    CreateAll();
    Journal calls;
    NewPlayerDataHooks::FirstInGameMaxBubble = [&calls] { calls.push_back("bubbles"); };
    NewPlayerDataHooks::FirstInGameMaxBeliever = [&calls] { calls.push_back("believers"); };
    NewPlayerData::FirstInGame();
    EXPECT_EQ(calls, (Journal{"bubbles", "believers"}));
    EXPECT_FALSE(SaveStore::Exists(GameConst::SaveFile(NewPlayerDataHooks::CoinBubbleCountPath)));
}

struct LevelCase {
    int from;
    std::vector<testing_support::AnalyticsCall> events;
};

TEST_F(NewPlayerDataRulesTest, NextLevelSendsChapterLevelAndClearEvents) {
    const LevelCase cases[] = {
        {4, {{"CompleteLevel_5", "", {}}}},
        {5, {{"CompleteChapter_1", "", {}}, {"CompleteLevel_6", "", {}}}},
        {39, {{"CompleteLevel_40", "", {}}, {"All_Clear", "", {}}}},
        {0, {{"CompleteLevel_1", "", {}}}},
        {35, {{"CompleteChapter_7", "", {}}, {"CompleteLevel_36", "", {}}}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.from);
        BootData();
        CreateAll([&c](NewPlayerData& r) { r.saved.level = c.from; });
        journal.clear();
        bag.Clear();
        Listen();
        NewPlayerData::NextLevel();
        EXPECT_EQ(NewPlayerData::Level(), c.from + 1);
        EXPECT_EQ(testing_support::RecordedAnalytics(), c.events);
        EXPECT_NE(std::find(journal.begin(), journal.end(), "level " + std::to_string(c.from + 1)), journal.end());
        EXPECT_EQ(Saves(), 0);
    }
}

TEST_F(NewPlayerDataRulesTest, ALevelUpPostsItsHintBeforeTheShopHint) {
    BootData();
    CreateAll([](NewPlayerData& r) { r.saved.level = 4; });
    Listen();
    NewPlayerData::NextLevel();
    const std::vector<ChatUIData> hints(HintQueue::Pending().begin(), HintQueue::Pending().end());
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0], (ChatUIData{StringTable::GetString(1002), 0, true}));
    EXPECT_EQ(hints[1], (ChatUIData{StringTable::GetString(1001), 2, false}));
    // The building table's row of progress 5 is marked new by the record's own handler, which
    // hears the level change before any later listener.
    EXPECT_TRUE(NewPlayerData::IsNewBuildingIDsContains(307));
    EXPECT_EQ(journal, (Journal{"new buildings 1", "level 5"}));
}

constexpr const char* TwoBuildingsAtThree = R"({
    "buildings": [
        {"id": 301, "progress": 0, "maxAmount": 9, "price": 10},
        {"id": 305, "progress": 3, "maxAmount": 2, "price": 50},
        {"id": 306, "progress": 2, "maxAmount": 2, "price": 50},
        {"id": 307, "progress": 3, "maxAmount": 2, "price": 50}
    ]
})";

TEST_F(NewPlayerDataRulesTest, ShopMarksAreAddedOncePerBuildingWithOneHint) {
    BootData();
    UseTables(TwoBuildingsAtThree);
    CreateAll([](NewPlayerData& r) {
        r.saved.level = 2;
        r.saved.newBuildingIDs = {305};
    });
    Listen();
    NewPlayerData::NextLevel();
    EXPECT_EQ(journal, (Journal{"new buildings 2", "level 3"}));
    EXPECT_EQ(NewPlayerData::Instance().saved.newBuildingIDs, (std::vector<int>{305, 307}));
    ASSERT_EQ(HintQueue::Pending().size(), 2u);
    EXPECT_EQ(HintQueue::Pending().back().BtnID, 2);

    // A level with nothing new: the level-up hint alone.
    NewPlayerData::NextLevel();
    EXPECT_EQ(HintQueue::Pending().size(), 3u);
    EXPECT_EQ(HintQueue::Pending().back().BtnID, 0);

    journal.clear();
    NewPlayerData::RemoveNewBuildingIDsItem(999);
    NewPlayerData::RemoveNewBuildingIDsItem(305);
    EXPECT_EQ(journal, (Journal{"new buildings 2", "new buildings 1"}));
    EXPECT_EQ(NewPlayerData::GetNewBuildingIDsCount(), 1);
    EXPECT_FALSE(NewPlayerData::IsNewBuildingIDsContains(305));
}

TEST_F(NewPlayerDataRulesTest, ClothesAddTheBubbleBonusOnceAndSave) {
    BootData();
    UseTables(R"({"catClothes": [
        {"id": "00", "type": 0, "value": 0, "clothName": ["a", "a", "a"]},
        {"id": "01", "type": 1, "value": 2, "clothName": ["b", "b", "b"]},
        {"id": "02", "type": 2, "value": 0, "clothName": ["c", "c", "c"]},
        {"id": "03", "type": 0, "value": 90, "clothName": ["d", "d", "d"]}]})");
    CreateAll([](NewPlayerData& r) { r.saved.ownedCatClothID = {"00"}; });
    Listen();
    NewPlayerData::BuyCatCloth("00");
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 0);
    EXPECT_EQ(Saves(), 0);

    NewPlayerData::BuyAllCatCloth();
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 10);
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(NewPlayerData::Instance().saved.ownedCatClothID, (std::vector<std::string>{"00", "01", "03"}));
    EXPECT_FALSE(NewPlayerData::HasCloth("02"));

    NewPlayerData::BuyPimoCloth("04");
    NewPlayerData::BuyPimoCloth("04");
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 15);
    EXPECT_TRUE(NewPlayerData::HasPimoCloth("04"));
    EXPECT_EQ(Saves(), 3);

    // Wearing raises the one cloth event every time, cat and bunny alike, and saves nothing.
    NewPlayerData::SetNowCatCloth(3);
    NewPlayerData::SetNowCatCloth(3);
    NewPlayerData::SetNowPimoCloth(4);
    EXPECT_EQ(journal, (Journal{"cloth 3", "cloth 3", "cloth 4"}));
    EXPECT_EQ(NewPlayerData::NowCatCloth(), 3);
    EXPECT_EQ(NewPlayerData::NowPimoCloth(), 4);
    EXPECT_EQ(Saves(), 3);
}

TEST_F(NewPlayerDataRulesTest, NewBelieverMarksRaiseTheirEvents) {
    BootData();
    CreateAll();
    Listen();
    NewPlayerData::AddNewBeliever("farmer");
    NewPlayerData::AddNewBeliever("farmer");
    NewPlayerData::AddNewBeliever("ghost");
    NewPlayerData::RemoveNewBeliever("nobody");
    NewPlayerData::RemoveNewBeliever("farmer");
    EXPECT_EQ(journal, (Journal{"new believer", "new believers 1", "new believer", "new believers 2", "new believers 2",
                                "new believers 1"}));
    EXPECT_EQ(NewPlayerData::GetNewBelieverCount(), 1);
    EXPECT_TRUE(NewPlayerData::IsContainsNewBeliever("ghost"));
    // The book adds to the opened list itself.
    EXPECT_TRUE(NewPlayerData::OpenedBeliever().empty());
}

TEST_F(NewPlayerDataRulesTest, BasicPoolHoldsTheKindsOfTheExactLevel) {
    BootData();
    UseTables(R"({"believers": [
        {"key": "ghost", "weight": 6, "money": 5, "level": 1},
        {"key": "farmer", "weight": 12, "money": 6, "level": 1},
        {"key": "farmer", "weight": 12, "money": 6, "level": 3},
        {"key": "zombie", "weight": 5, "money": 25}]})");
    NewPlayerData& record = CreateAll([](NewPlayerData& r) { r.basicBelievers = {"from", "template"}; });
    record.CheckNewBasicBeliever(2);
    EXPECT_EQ(NewPlayerData::BasicBelievers(), (std::vector<std::string>{"from", "template"}));
    record.CheckNewBasicBeliever(1);
    EXPECT_EQ(NewPlayerData::BasicBelievers(), (std::vector<std::string>{"ghost", "farmer"}));
    record.CheckNewBasicBeliever(3);
    EXPECT_EQ(NewPlayerData::BasicBelievers(), (std::vector<std::string>{"farmer"}));
    // A row without a level reads as level -1: no level the game plays picks it (level 1 above left the
    // zombie out), only a call at -1 would.
    record.CheckNewBasicBeliever(-1);
    EXPECT_EQ(NewPlayerData::BasicBelievers(), (std::vector<std::string>{"zombie"}));
}

TEST_F(NewPlayerDataRulesTest, EveryFifthAdvertSendsItsLevel) {
    BootData();
    CreateAll();
    for (int i = 0; i < 10; ++i) {
        NewPlayerData::OnWatchVideoAD();
    }
    for (int i = 0; i < 5; ++i) {
        NewPlayerData::OnWatchInterstitialAD();
    }
    EXPECT_EQ(testing_support::RecordedAnalytics(),
              (std::vector<testing_support::AnalyticsCall>{
                  {"Ad_Level", "Video", 1}, {"Ad_Level", "Video", 2}, {"Ad_Level", "Interstitial", 1}}));
    EXPECT_EQ(NewPlayerData::Instance().saved.watchVideoAdTimes, 10);
}

// The application root built as the editor's: advert views are not counted, so no level is sent.
TEST_F(NewPlayerDataRulesTest, TheEditorCountsNoAdverts) {
    BootData();
    CreateAll();
    Instantiate(Prefab("Game", [](GameObject& root) { root.AddComponent<Game>().isEditor = true; }));
    ASSERT_TRUE(Game::IsEditor());
    for (int i = 0; i < 5; ++i) {
        NewPlayerData::OnWatchVideoAD();
        NewPlayerData::OnWatchInterstitialAD();
    }
    EXPECT_EQ(NewPlayerData::Instance().saved.watchVideoAdTimes, 0);
    EXPECT_EQ(NewPlayerData::Instance().saved.watchInterstitialAdTimes, 0);
    EXPECT_TRUE(testing_support::RecordedAnalytics().empty());
}

TEST_F(NewPlayerDataRulesTest, TheBellFlagRaisesOnlyWhenItChanges) {
    BootData();
    CreateAll();
    Listen();
    NewPlayerData::SetIsCanReduceSpawnTime(true);
    NewPlayerData::SetIsCanReduceSpawnTime(false);
    NewPlayerData::SetIsCanReduceSpawnTime(false);
    EXPECT_EQ(journal, (Journal{"bell off"}));
    EXPECT_FALSE(NewPlayerData::IsCanReduceSpawnTime());
}

TEST_F(NewPlayerDataRulesTest, TheTempleLookLeavesSavingToTheCaller) {
    BootData();
    CreateAll();
    NewPlayerData::SetTempleStage(3);
    NewPlayerData::SetNowTempleOffset(2);
    EXPECT_EQ(NewPlayerData::TempleStage(), 3);
    EXPECT_EQ(NewPlayerData::NowTempleOffset(), 2);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(NewPlayerDataRulesTest, SetPlayerDataCreatesThePlayerAndSaves) {
    BootData();
    CreateAll();
    NewPlayerData::SetPlayerData("阿明", 1);
    EXPECT_TRUE(NewPlayerData::IsCreatePlayer());
    EXPECT_EQ(NewPlayerData::PlayerName(), "阿明");
    EXPECT_EQ(NewPlayerData::Sex(), 1);
    const OrderedJson saved = OrderedJson::parse(ReadSave(NewPlayerData::MainSaveFile()))["PlayerData"];
    EXPECT_EQ(saved["playerName"], "阿明");
    EXPECT_EQ(saved["sex"], 1);
    EXPECT_EQ(saved["isCreatePlayer"], true);
}

} // namespace
