/*
 * Drives the building shop through one reused list slot: it is pointed at a row of the sorted
 * building list, then tapped, bought from or held, and the faces, texts, money and saved counts
 * are compared. SetUp only boots the content; Enter makes the player and loads the home, so a test
 * can instead prepare the save itself before loading. Player state lives in the NewPlayerData
 * singleton, which the tests also write to directly. Effects and the description bubble run on
 * time, so frames are stepped before their end is checked.
 */
#include "home/buildmode/BuildingShopUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "core/data/TableRows.h"
#include "home/buildmode/BuildingContent.h"
#include "home/buildmode/BuildingShopItem.h"
#include "home/buildmode/BuildingShopItemGroup.h"
#include "home/buildmode/BuildingShopItem_Lock.h"
#include "home/buildmode/BuildingShopItem_New.h"
#include "home/buildmode/BuildingShopItem_Normal.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/core/Format.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace home_tests {
namespace {

class BuildingShopUITest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
    }

    // The player has to exist before the home loads, and the step afterwards lets the loaded
    // objects run a first frame.
    void Enter(int level) {
        MakePlayer(level);
        LoadHome();
        host().Step();
    }

    static BuildingShopUI& Shop() { return *Hub().buildingShopUI; }

    // Turns a building ID into the list position that a slot's SetUp expects. An ID that is not
    // listed gives -1, which Row must not be handed.
    static int IndexOf(int id) {
        const auto& rows = Shop().SortByProgressBuildingData();
        const auto it = std::find_if(rows.begin(), rows.end(), [id](const BuildingData* r) { return r->ID() == id; });
        return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    }

    // The first slot of the list's first row.
    static BuildingShopItem& Slot() {
        // Only the hold test shows the shop first, so the search is asked to take in inactive
        // children too.
        auto* group = Shop().gameObject().GetComponentInChildren<BuildingShopItemGroup>(true);
        return *group->itemGroup.at(0);
    }

    // Special buildings are passed over because progress does not lock them. The result is -1 when
    // no ordinary row has the wanted progress, which the caller has to check.
    static int FirstWithProgress(int progress) {
        for (const BuildingData* row : Shop().SortByProgressBuildingData()) {
            if (!row->IsSpecial() && row->Progress() == progress) {
                return row->ID();
            }
        }
        return -1;
    }

    static const BuildingData& Row(int id) { return *Shop().SortByProgressBuildingData().at(IndexOf(id)); }
};

TEST_F(BuildingShopUITest, OrdersByProgressAndUnlocksAtTheLevel) {
    Enter(0);
    const auto& rows = Shop().SortByProgressBuildingData();
    ASSERT_EQ(rows.size(), TableManager::Buildings().size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // A pair with a special building in it is not compared, so this fixes the order of
        // neighbouring ordinary rows only. Equal progress falls back to a strictly rising ID,
        // which also rules out the same row twice in succession.
        if (!rows[i - 1]->IsSpecial() && !rows[i]->IsSpecial()) {
            EXPECT_TRUE(rows[i - 1]->Progress() < rows[i]->Progress() ||
                        (rows[i - 1]->Progress() == rows[i]->Progress() && rows[i - 1]->ID() < rows[i]->ID()));
        }
    }
    const int seventh = FirstWithProgress(7);
    ASSERT_GT(seventh, 0);
    struct Case {
        int level;
        bool locked;
    };
    // For a building with progress 7, level 6 is the last locked level and level 7 the first open
    // one; 0 and 12 lie well to either side.
    for (const Case c : {Case{0, true}, Case{6, true}, Case{7, false}, Case{12, false}}) {
        NewPlayerData::Instance().saved.level = c.level;
        // An ID still marked as new would put the cover over the slot and hide the normal face,
        // which would spoil the check on normalItem.
        NewPlayerData::Instance().saved.newBuildingIDs.clear();
        BuildingShopItem& slot = Slot();
        slot.SetUp(IndexOf(seventh), Shop().SortByProgressBuildingData());
        EXPECT_EQ(slot.lockItem->gameObject().activeSelf(), c.locked) << c.level;
        EXPECT_EQ(slot.normalItem->gameObject().activeSelf(), !c.locked) << c.level;
        if (c.locked) {
            // The same text is expected at levels 0 and 6, so it must not vary with the player's
            // level.
            EXPECT_EQ(slot.lockItem->lockDescription->text, Format(StringTable::GetString(1101), 2, 2));
        }
    }
}

TEST_F(BuildingShopUITest, SpecialBuildingsAreNeverLockedAndSlotsPastTheEndStayEmpty) {
    Enter(0);
    BuildingShopItem& slot = Slot();
    for (const BuildingData* row : Shop().SortByProgressBuildingData()) {
        if (row->IsSpecial()) {
            slot.SetUp(IndexOf(row->ID()), Shop().SortByProgressBuildingData());
            EXPECT_FALSE(slot.lockItem->gameObject().activeSelf()) << row->ID();
        }
    }
    // An index equal to the list's size is the first one past its end. The slot was filled by the
    // loop above, so this also shows that the old ID and faces are cleared.
    slot.SetUp(static_cast<int>(Shop().SortByProgressBuildingData().size()), Shop().SortByProgressBuildingData());
    EXPECT_EQ(slot.buildingID, -1);
    EXPECT_FALSE(slot.lockItem->gameObject().activeSelf());
    EXPECT_FALSE(slot.normalItem->gameObject().activeSelf());
}

TEST_F(BuildingShopUITest, BuyingSpendsThePriceOnceAndStopsAtTheMaximum) {
    Enter(0);
    BuildingShopItem& slot = Slot();
    slot.SetUp(IndexOf(NewPlayerData::TreeID), Shop().SortByProgressBuildingData());
    BuildingShopItem_Normal& face = *slot.normalItem;
    const BuildingData& tree = Row(NewPlayerData::TreeID);
    const int money = NewPlayerData::Money();
    const int owned = NewPlayerData::GetBuildingCount(tree.ID());
    face.BuyBuilding();
    EXPECT_EQ(NewPlayerData::Money(), money - tree.Price());
    EXPECT_EQ(NewPlayerData::GetBuildingCount(tree.ID()), owned + 1);
    EXPECT_EQ(face.amountText->text, Format("{0}/{1}", owned + 1, tree.MaxAmount()));

    // The last one allowed: the maximum mark shows at once and the count reads the maximum over the maximum.
    NewPlayerData::Instance().saved.ownedBuilding.insert_or_assign(tree.ID(), tree.MaxAmount() - 1);
    NewPlayerData::MakeMoney(tree.Price());
    // The count was written straight into the save, so the face has to be told to look again.
    // After BuyBuilding below no such call is made: the purchase itself must refresh the face.
    face.CheckCanBuy();
    ASSERT_TRUE(face.canBuyGroup->activeSelf());
    face.BuyBuilding();
    EXPECT_FALSE(face.canBuyGroup->activeSelf());
    EXPECT_TRUE(face.upToMax->activeSelf());
    EXPECT_EQ(face.amountText->text, Format("{0}/{1}", tree.MaxAmount(), tree.MaxAmount()));

    // An over-full count (more than the maximum) hides the buy button as the maximum does.
    NewPlayerData::Instance().saved.ownedBuilding.insert_or_assign(tree.ID(), tree.MaxAmount() + 1);
    // Money is added so that the refusal comes from the count and not from an empty purse.
    // BuyBuilding is then called directly, past the hidden button, and must still take nothing.
    NewPlayerData::MakeMoney(100000);
    face.CheckCanBuy();
    EXPECT_FALSE(face.canBuyGroup->activeSelf());
    EXPECT_TRUE(face.upToMax->activeSelf());
    const int rich = NewPlayerData::Money();
    face.BuyBuilding();
    EXPECT_EQ(NewPlayerData::Money(), rich);
}

TEST_F(BuildingShopUITest, ShortMoneyGreysTheButtonAndAPurchaseEffectGoesWithItsClip) {
    Enter(0);
    BuildingShopItem& slot = Slot();
    slot.SetUp(IndexOf(NewPlayerData::TreeID), Shop().SortByProgressBuildingData());
    BuildingShopItem_Normal& face = *slot.normalItem;
    const int price = Row(NewPlayerData::TreeID).Price();
    const int money = NewPlayerData::Money();
    ASSERT_GE(money, price);
    // A spend elsewhere leaves one coin too few; a coin earned restores the button.
    ASSERT_TRUE(NewPlayerData::SpendMoney(money - price + 1));
    // CheckCanBuy is deliberately not called here: the button has to follow the change of money by
    // itself, both down and up.
    EXPECT_FALSE(face.buyBtn->raycastTarget);
    EXPECT_EQ(face.buyBtnSprite->sprite, face.buyBtnSprites.at(1));
    NewPlayerData::MakeMoney(1);
    EXPECT_TRUE(face.buyBtn->raycastTarget);
    EXPECT_EQ(face.buyBtnSprite->sprite, face.buyBtnSprites.at(0));

    // The effect is counted as a child of the UI root: one more a frame after the purchase, and
    // back to the old number once a second of frames has passed.
    const int before = Hub().uiTrans->childCount();
    face.BuyBuilding();
    host().Step();
    EXPECT_EQ(Hub().uiTrans->childCount(), before + 1);
    host().Steps(Frames(1));
    EXPECT_EQ(Hub().uiTrans->childCount(), before);
}

TEST_F(BuildingShopUITest, ANewBuildingShowsItsCoverUntilTappedOnce) {
    Enter(0);
    const int id = NewPlayerData::TreeID;
    NewPlayerData::Instance().saved.newBuildingIDs = {id};
    BuildingShopItem& slot = Slot();
    slot.SetUp(IndexOf(id), Shop().SortByProgressBuildingData());
    EXPECT_TRUE(slot.newItem->gameObject().activeSelf());
    EXPECT_FALSE(slot.normalItem->gameObject().activeSelf());
    slot.OnClickNewItem();
    // The tap starts a change that takes some time, so the faces are compared after 0.4 s of
    // frames.
    host().Steps(Frames(0.4));
    EXPECT_FALSE(NewPlayerData::IsNewBuildingIDsContains(id));
    EXPECT_FALSE(slot.newItem->gameObject().activeSelf());
    EXPECT_TRUE(slot.normalItem->gameObject().activeSelf());
}

TEST_F(BuildingShopUITest, TheMainButtonKeepsItsMarkUntilTheLastCoverGoes) {
    MakePlayer(0);
    const int second = NewPlayerData::TreeID;
    // The new IDs are put in the save before the home loads, because the mark on the main button
    // is expected to be on after the first frame.
    NewPlayerData::Instance().saved.newBuildingIDs = {NewPlayerData::GrassID, second};
    LoadHome();
    host().Step();
    GameObject& mark = *Hub().homeUIManager->exclamationMarks.at(BuildingShopUI::MainButton);
    EXPECT_TRUE(mark.activeSelf());

    BuildingShopItem& slot = Slot();
    slot.SetUp(IndexOf(NewPlayerData::GrassID), Shop().SortByProgressBuildingData());
    slot.OnClickNewItem();
    EXPECT_TRUE(mark.activeSelf());
    // This count is taken after the first tap, so it already includes one smoke. With n children
    // at rest it is n + 1; the tap on the second cover makes n + 2, and when both smokes have gone
    // n remain, which is shopChildren - 1.
    const std::size_t shopChildren = Shop().transform().childCount();
    // A second tap on an uncovered slot makes no smoke.
    slot.OnClickNewItem();
    EXPECT_EQ(Shop().transform().childCount(), shopChildren);

    // The same slot is pointed at the other new building, so its cover has to come back after
    // having been removed for the first one.
    slot.SetUp(IndexOf(second), Shop().SortByProgressBuildingData());
    EXPECT_TRUE(slot.newItem->gameObject().activeSelf());
    slot.OnClickNewItem();
    EXPECT_FALSE(mark.activeSelf());
    host().Steps(Frames(0.5));
    // The smokes are gone after their 0.42 s.
    EXPECT_EQ(Shop().transform().childCount(), shopChildren - 1);
}

TEST_F(BuildingShopUITest, AHoldShowsTheDescriptionNeverAboveItsTopAndReleaseClosesIt) {
    Enter(0);
    Shop().Show();
    // The shop needs time to open; the assertion below makes sure the face is really visible
    // before it is pressed.
    host().Steps(Frames(1.5));
    BuildingShopItem& slot = Slot();
    ASSERT_TRUE(slot.normalItem->gameObject().activeInHierarchy());
    BuildingContent& bubble = *Shop().buildingContent;
    Pointer::Press(slot.normalItem->gameObject());
    // The hold is measured in two parts: after 0.3 s the bubble must still be closed, and after
    // 0.7 s in all it must be open. The opening delay can change between those two without failing
    // the test.
    host().Steps(Frames(0.3));
    EXPECT_FALSE(bubble.gameObject().activeSelf());
    host().Steps(Frames(0.4));
    ASSERT_TRUE(bubble.gameObject().activeSelf());
    // HighestY is an upper limit, so a bubble placed lower passes as well.
    EXPECT_LE(bubble.myRect->anchoredPosition().y, BuildingContent::HighestY);
    EXPECT_EQ(bubble.contentText->text, slot.normalItem->content);
    EXPECT_FALSE(bubble.contentText->text.empty());
    Pointer::Release();
    host().Steps(Frames(0.5));
    EXPECT_FALSE(bubble.gameObject().activeSelf());
}

} // namespace
} // namespace home_tests
