/*
 * Checks the cat's and the bunny's dressing rooms: the state of the cloth items, gaining a cloth
 * by money or adverts, putting one on, and the ways out. A test loads a room, presses its buttons
 * or calls a ClothItem's methods, and compares what the room shows with NewPlayerData in memory
 * and with the save file. The list is built in the room's first frames, so a test that needs a
 * different record changes it before entering. Leaving runs behind a fade curtain, so those tests
 * let time pass before they look at the next scene.
 */
#include "home/ui/DressingRoomSceneManager.h"

#include "core/data/NewPlayerData.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/ui/FadeUI.h"
#include "home/temple/HomeManager.h"
#include "home/ui/ClothItem.h"
#include "home/ui/ClothItemEffect.h"
#include "home/ui/DressingPanelBase.h"
#include "home/ui/PhotoModeUI.h"
#include "platform/core/Log.h"
#include "platform/media/MediaLog.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "tests/core/shell/RecordingFirebase.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace platform;

namespace home_tests {
namespace {

// Both rooms have the same panel layout under different roots, so a helper can serve either one by
// taking the root as a parameter.
constexpr const char* CatRoot = "DressingRoomRoot/Canvas/DressingPanel";
constexpr const char* PimoRoot = "DressingRoomPimoRoot/Canvas/DressingPanel";

class DressingRoomTest : public HomeWorld {
protected:
    // Content and a player are prepared but no home scene is entered; tests load a room directly,
    // and a test that needs home first loads it itself.
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
        MakePlayer(1);
    }

    // The room loaded and its first frames run: the list is built and the panel started.
    void EnterRoom(const char* scene) {
        SceneManager::LoadSceneNow(scene);
        host().RunFor(0.2);
    }
    void EnterPimoRoom() { EnterRoom("DressingRoom_Pimo"); }

    // The object's name is built from the id as text, so the leading zero counts: "07" finds
    // Cloth07, while "7" would not.
    static ClothItem& Item(const char* panel, const std::string& id) {
        return *Pointer::Find(std::string(panel) + "/List/Content/Cloth" + id).GetComponent<ClothItem>();
    }
    static ClothItem& Pimo(const std::string& id) { return Item(PimoRoot, id); }
    // A picture without a sprite reads as an empty path, so a comparison fails with a message
    // instead of following a null reference.
    static std::string Shown(const Ref<Image>& image) { return image->sprite ? image->sprite->path : ""; }
    static float IconAlpha(const ClothItem& item) { return item.clothIcon->color.a; }
    // Parses the save file itself, so a value found here was really written and not just changed
    // in memory.
    nlohmann::json SavedRecord() const {
        return nlohmann::json::parse(ReadSave(NewPlayerData::MainSaveFile()))["PlayerData"];
    }
};

// The bubble's 45 coins are nine cloths at five each: eight of the cat's, the default one among
// them, and the bunny's own default.
TEST_F(DressingRoomTest, TheCatsRoomOwnsEveryClothAndShowsOnlyWearButtons) {
    EnterRoom("DressingRoom");
    for (const char* id : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"}) {
        SCOPED_TRACE(id);
        const ClothItem& item = Item(CatRoot, id);
        EXPECT_STREQ(item.StateName(), std::string(id) == "00" ? "worn" : "owned");
    }
    // Eight gained (the two specials are owned without being bought), five coins each.
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 45);
    EXPECT_TRUE(NewPlayerData::HasCloth("07"));
    // A special cloth shows as "owned" although the record does not list it, so the item's state
    // and HasCloth may differ.
    EXPECT_FALSE(NewPlayerData::HasCloth("08"));
    EXPECT_EQ(SavedRecord()["coinBubbleMoney"], 45);
}

TEST_F(DressingRoomTest, TheBunnysItemsShowTheirStateAndTheWornOneIsFourth) {
    EnterPimoRoom();
    const Transform& content = Pointer::Find(std::string(PimoRoot) + "/List/Content").transform();
    // Index 3 is the fourth place. Cloth 00 is the first row, so the rows before it are wrapped
    // round from the end of the list.
    EXPECT_EQ(content.GetChild(3)->gameObject().name, "Cloth00");
    // A new game owns the default cloth of each animal: ten coins.
    EXPECT_STREQ(Pimo("00").StateName(), "worn");
    // Special: worn at once, never bought.
    EXPECT_STREQ(Pimo("06").StateName(), "owned");
    EXPECT_STREQ(Pimo("01").StateName(), "buy");
    EXPECT_EQ(Pimo("01").valueText[0]->text, "500");
    // The price of 500 is above a new player's money, which the "poor" picture of the button
    // shows.
    EXPECT_EQ(Shown(Pimo("01").btns[ClothItem::BuyBtn]), "Sprite/UI/Dressing/BtnBuyPoor");
    EXPECT_STREQ(Pimo("02").StateName(), "advert");
    // The first value text carries the price and the second the number of adverts still to watch.
    EXPECT_EQ(Pimo("02").valueText[1]->text, "2");
    EXPECT_EQ(Shown(Pimo("00").clothIcon), "Sprite/UI/Dressing/PimoClothIcon_00");
    EXPECT_EQ(Pointer::Find(std::string(PimoRoot) + "/Bonus").GetComponent<Text>()->text, "金币泡泡额外 +10 金币");
}

TEST_F(DressingRoomTest, TheLastAdvertOfAClothMakesItOwned) {
    // This cloth takes three adverts; with two already counted, the item starts with one left.
    NewPlayerData::PimoClothWatchADTimes().insert_or_assign("04", 2);
    EnterPimoRoom();
    ClothItem& clown = Pimo("04");
    ASSERT_EQ(clown.valueText[1]->text, "1");
    // The panel is sent to page 0 before the reward arrives, and the reward must still reach this
    // item.
    clown.dressingPanel->GoToPage(0);
    // Calls the reward handler directly, so no advert has to be played.
    clown.OnRewardAdRewarded();
    const auto& effect =
        *Pointer::Find(std::string(PimoRoot) + "/List/Content/Cloth04/ItemEffect").GetComponent<ClothItemEffect>();
    EXPECT_EQ(effect.text->text, "-1");
    EXPECT_TRUE(NewPlayerData::HasPimoCloth("04"));
    EXPECT_STREQ(clown.StateName(), "owned");
    EXPECT_EQ(NewPlayerData::PimoClothWatchADTimes().at("04"), 3);
    // The ten coins of the two default cloths plus five for the new one.
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 15);
    EXPECT_EQ(SavedRecord()["pimoClothWatchADTimes"]["04"], 3);
    const auto& calls = testing_support::RecordedAnalytics();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "AD_PimoCloth");
    host().RunFor(1);
    EXPECT_FALSE(effect.gameObject().activeSelf()) << "the effect hides at the end of its animation";
}

TEST_F(DressingRoomTest, AnAdvertShortOfTheCountOnlyCountsDown) {
    EnterPimoRoom();
    ClothItem& ninja = Pimo("02");
    // Two adverts are needed at the start, so one reward leaves "1" and the cloth is not owned
    // yet.
    ninja.OnRewardAdRewarded();
    EXPECT_EQ(ninja.valueText[1]->text, "1");
    EXPECT_STREQ(ninja.StateName(), "advert");
    EXPECT_FALSE(NewPlayerData::HasPimoCloth("02"));
}

TEST_F(DressingRoomTest, TooLittleMoneyPlaysTheRefusalAndChangesNothing) {
    EnterPimoRoom();
    // Emptied first, so that the count below covers the sound of this one attempt.
    MediaLog::Clear();
    Pimo("01").BuyCloth();
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "no_money"), 1u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "你沒有足夠的錢買這件衣服 : 拳击手套"));
    // The money is compared with the starting sum, so even a partial payment would be noticed.
    EXPECT_EQ(NewPlayerData::Money(), NewPlayerData::StartMoney);
    EXPECT_STREQ(Pimo("01").StateName(), "buy");
}

TEST_F(DressingRoomTest, ABuyPaysOnceAndRepaintsTheButtonsOfWhatIsNowTooDear) {
    // Chosen to lie between the prices: enough for 01 at 500 and 03 at 1500, too little for 05.
    NewPlayerData::Instance().saved.money = 2000;
    EnterPimoRoom();
    ASSERT_EQ(Shown(Pimo("03").btns[ClothItem::BuyBtn]), "Sprite/UI/Dressing/BtnBuy");
    ASSERT_EQ(Shown(Pimo("05").btns[ClothItem::BuyBtn]), "Sprite/UI/Dressing/BtnBuyPoor");
    ClothItem& gloves = Pimo("01");
    gloves.BuyCloth();
    // The second call meets a cloth that is already owned and must not charge again: 2000 - 500 =
    // 1500, not 1000.
    gloves.BuyCloth();
    EXPECT_EQ(NewPlayerData::Money(), 1500);
    EXPECT_EQ(NewPlayerData::CoinBubbleMoney(), 15);
    EXPECT_STREQ(gloves.StateName(), "owned");
    EXPECT_EQ(gloves.dressingPanel->itemEffect->text->text, "-500");
    // 1500 is the reaper cloak's price exactly: still affordable.
    EXPECT_EQ(Shown(Pimo("03").btns[ClothItem::BuyBtn]), "Sprite/UI/Dressing/BtnBuy");
    Pimo("03").BuyCloth();
    EXPECT_EQ(NewPlayerData::Money(), 0);
    EXPECT_EQ(Shown(Pimo("05").btns[ClothItem::BuyBtn]), "Sprite/UI/Dressing/BtnBuyPoor");
    // The default cloth comes first, then the bought ones in the order of buying; the double call
    // added 01 just once.
    EXPECT_EQ(SavedRecord()["ownedPimoClothID"], nlohmann::json::parse(R"(["00", "01", "03"])"));
}

TEST_F(DressingRoomTest, PuttingOnMovesTheMarkRaisesTheChangeAndSaves) {
    std::vector<int> changes;
    // The callback writes into changes, which is declared first and therefore destroyed after this
    // handle.
    auto heard = NewPlayerData::OnClothChange.Subscribe([&](int id) { changes.push_back(id); });
    EnterPimoRoom();
    ClothItem& golden = Pimo("06");
    golden.UseCloth();
    // Comparing the whole list shows that putting on one cloth raises exactly one change.
    EXPECT_EQ(changes, std::vector<int>{6});
    EXPECT_EQ(NewPlayerData::NowPimoCloth(), 6);
    EXPECT_STREQ(golden.StateName(), "worn");
    // Half transparency marks the worn cloth's icon; the cloth taken off returns to full opacity
    // below.
    EXPECT_FLOAT_EQ(IconAlpha(golden), 0.5f);
    EXPECT_STREQ(Pimo("00").StateName(), "owned");
    EXPECT_FLOAT_EQ(IconAlpha(Pimo("00")), 1);
    EXPECT_EQ(Shown(Pointer::Find(std::string(PimoRoot) + "/PimoBody").GetComponent<Image>()),
              "Sprite/Pimo/Stand_R_06");
    EXPECT_EQ(SavedRecord()["nowPimoClothId"], 6);
}

// The record is mended only at load; a worn number set since then must not break the room.
TEST_F(DressingRoomTest, AWornNumberWithoutAClothShowsClothZeroWithAWarning) {
    NewPlayerData::Instance().saved.nowPimoClothId = 42;
    EnterPimoRoom();
    EXPECT_EQ(Shown(Pointer::Find(std::string(PimoRoot) + "/PimoBody").GetComponent<Image>()),
              "Sprite/Pimo/Stand_R_00");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "bunny cloth 42 has no body picture: cloth 0 is shown"));
    const Transform& content = Pointer::Find(std::string(PimoRoot) + "/List/Content").transform();
    ASSERT_EQ(content.childCount(), 7);
    // No row has number 42, so the ring is laid as if row 0 were worn: 0 - 3 + 7 = 4 puts Cloth04
    // first.
    EXPECT_EQ(content.GetChild(0)->gameObject().name, "Cloth04");
}

TEST_F(DressingRoomTest, EveryWayOutSavesFirstAndGivesInputBackAtHome) {
    struct Case {
        const char* name;
        bool button;
        bool backKey;
    };
    // In the last row two requests arrive before the same frame, and they must still lead to a
    // single, complete departure.
    const Case cases[] = {
        {"the back button", true, false}, {"the back key", false, true}, {"both at once", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterPimoRoom();
        Pimo("06").UseCloth();
        // Putting on cloth 6 has already saved 6. Changing the number in memory alone means that
        // the file can hold 0 later only if leaving saves again.
        NewPlayerData::Instance().saved.nowPimoClothId = 0;
        if (c.button) {
            Pointer::Tap(Pointer::Find(std::string(PimoRoot) + "/BackBtn"));
        }
        if (c.backKey) {
            Input::PressBack();
        }
        // Early in the departure the curtain must already be blocking; the longer run after it
        // completes the change of scene and the lifting.
        host().RunFor(0.4);
        EXPECT_TRUE(Zentrok::Engine::GetService<Zentrok::FadeUI>()->IsBlocking());
        host().RunFor(1.6);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "Home");
        EXPECT_EQ(SavedRecord()["nowPimoClothId"], 0) << "saved when the curtain was black";
        EXPECT_FALSE(Zentrok::Engine::GetService<Zentrok::FadeUI>()->IsBlocking());
        // Curtain and input mask are checked separately, because either one left behind would keep
        // home from taking presses.
        EXPECT_FALSE(Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked());
        // A press reaches the HUD again.
        Pointer::Tap(Pointer::Find("HomeRoot/Canvas/Hud/TopRight/PhotoBtn"));
        host().Steps(2);
        EXPECT_TRUE(Hub().photoModeUI->IsOpen());
    }
}

// The key is not stopped by the curtain: pressed on every frame from the room's first one, while the curtain
// still lifts, it leaves once and home takes presses again.
TEST_F(DressingRoomTest, TheBackKeyHeldFromTheRoomsFirstFrameStillLeavesHomeUsable) {
    // The room is reached through home and a press on the cat, not by EnterRoom, so that the
    // curtain is really still lifting when the room appears.
    LoadHome();
    host().RunFor(1);
    Pointer::Tap(Pointer::Find("HomeRoot/Scene/Cat"));
    // Stops as soon as the room is the active scene, which lets the loop below press the key from
    // its first frame.
    ASSERT_TRUE(host().RunUntil([] { return SceneManager::GetActiveScene().name() == "DressingRoom"; }, 3));
    // The presses go on for two seconds whatever scene is active, so they also cover the departure
    // and the arrival at home.
    for (int frame = 0; frame < Frames(2); ++frame) {
        Input::PressBack();
        host().Step();
    }
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Home");
    // Gives the curtain time to lift after the last press before home is tried.
    host().RunFor(1);
    EXPECT_FALSE(Zentrok::Engine::GetService<Zentrok::FadeUI>()->IsBlocking());
    Pointer::Tap(Pointer::Find("HomeRoot/Canvas/Hud/TopRight/PhotoBtn"));
    host().Steps(2);
    EXPECT_TRUE(Hub().photoModeUI->IsOpen());
}

TEST_F(DressingRoomTest, TheOtherRoomsButtonLeadsAcross) {
    EnterPimoRoom();
    Pointer::Tap(Pointer::Find(std::string(PimoRoot) + "/CatBtn"));
    // Long enough for the whole crossing, so the button pressed next belongs to the other room.
    host().RunFor(1.5);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "DressingRoom");
    Pointer::Tap(Pointer::Find(std::string(CatRoot) + "/PimoBtn"));
    host().RunFor(1.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "DressingRoom_Pimo");
}

} // namespace
} // namespace home_tests
