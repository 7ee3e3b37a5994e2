/*
 * Tests the book of believers, from a kind being generated to its entry, its mark and its detail
 * page. Raising the spawner's event unlocks a kind in the player's record; the book then updates
 * the entry, the mark on its button and the hint queue. Tapping an entry opens the details and
 * takes the kind off the list of new ones. Other tests cover the timed opening, a table shorter
 * than the book and the end of the scene.
 */
#include "home/ui/BelieverUI.h"

#include "core/data/HintQueue.h"
#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "home/ui/BelieverDetailUI.h"
#include "home/ui/BelieverUIItem.h"
#include "home/ui/BelieverUIItemGroup.h"
#include "home/ui/HomeUIManager.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace home_tests {
namespace {

class BelieverUITest : public HomeWorld {
protected:
    // The tables argument replaces data before the home is built; left empty, the usual tables
    // stay.
    void Enter(const std::string& tables = {}) { EnterNewHome(0, 1, {}, tables); }

    static BelieverUI& Book() { return *Hub().homeUIManager->believerUI; }
    // Entries lie in rows of three: entry 5 is item 2 of row 1.
    static BelieverUIItem& Entry(int i) {
        return *Book()
                    .believerItemGroup.at(static_cast<std::size_t>(i / 3))
                    ->believerItems.at(static_cast<std::size_t>(i % 3));
    }
    static bool HudMark() { return Hub().homeUIManager->exclamationMarks.at(1)->activeSelf(); }
    static bool Masked() { return Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked(); }
    // Counts hints that match in both button and message, so hints from elsewhere in the game
    // don't disturb the tests.
    static std::size_t BookHints() {
        std::size_t count = 0;
        for (const ChatUIData& hint : HintQueue::Pending()) {
            count +=
                hint.BtnID == BelieverUI::BookButton && hint.Message == StringTable::GetString(BelieverUI::HintKey);
        }
        return count;
    }
    // The icon takes the tap, so a locked entry, whose icon is no raycast target, ignores it. A
    // few frames follow for the tap to take effect.
    void TapEntry(int i) {
        Pointer::Tap(Entry(i).believerIcon->gameObject());
        host().Steps(3);
    }
};

// A new game's first kind is new from the start, so the book's button is marked by the first set-up.
TEST_F(BelieverUITest, ANewGameMarksTheBooksButtonFromTheStart) {
    Enter();
    EXPECT_TRUE(HudMark());
    EXPECT_TRUE(Entry(0).newObj->activeSelf());
    EXPECT_EQ(Entry(0).believerName->text, Entry(0).believerIllusData->CharName());
    EXPECT_EQ(Entry(1).believerName->text, StringTable::GetString(BelieverUIItem::LockedNameKey));
    // The placeholder picture that stands for a locked kind.
    EXPECT_EQ(Entry(1).believerIcon->sprite->name, "sman0");
    EXPECT_FALSE(Entry(1).believerIcon->raycastTarget);
}

TEST_F(BelieverUITest, AKindGeneratedTwiceUnlocksOnce) {
    Enter();
    // Entering the home may already have queued a hint for the first kind, so the test compares
    // with this count and not with zero.
    const std::size_t hintsBefore = BookHints();
    Spawner().OnGenBeliever.Raise("student");
    Spawner().OnGenBeliever.Raise("student");
    EXPECT_EQ(NewPlayerData::OpenedBeliever(), (std::vector<std::string>{"ghost", "student"}));
    // The ghost of the new game and the student are both still unseen; the second raise adds
    // nothing.
    EXPECT_EQ(NewPlayerData::GetNewBelieverCount(), 2);
    EXPECT_EQ(BookHints(), hintsBefore + 1);
    BelieverUIItem& student = Entry(2);
    EXPECT_EQ(student.Key(), "student");
    EXPECT_EQ(student.believerIcon->sprite->name, "student");
    EXPECT_TRUE(student.believerIcon->raycastTarget);
    EXPECT_TRUE(student.newObj->activeSelf());
    EXPECT_EQ(student.believerIcon->material, Book().openMat);
}

// Tapping the new kinds one by one: each loses its mark, and the button loses its own with the last.
TEST_F(BelieverUITest, TappingTheLastNewKindClearsTheButtonsMark) {
    Enter();
    Spawner().OnGenBeliever.Raise("farmer");
    Book().Show();
    // Long enough for the opening to end; until then input is masked and a tap would be lost.
    host().RunFor(2);
    TapEntry(1);
    EXPECT_FALSE(Entry(1).newObj->activeSelf());
    EXPECT_EQ(Book().detailUI->Key(), "farmer");
    EXPECT_TRUE(Book().detailUI->IsShown());
    EXPECT_EQ(Book().detailUI->believerName->text, Entry(1).believerIllusData->CharName());
    EXPECT_TRUE(HudMark()) << "the ghost is still new";
    Book().detailUI->Hide();
    TapEntry(0);
    EXPECT_FALSE(HudMark());
    EXPECT_EQ(NewPlayerData::GetNewBelieverCount(), 0);
    // Closed first, so that the check below speaks of the tap on entry 5 and not of the page left
    // open by entry 0.
    Book().detailUI->Hide();
    TapEntry(5);
    EXPECT_FALSE(Book().detailUI->IsShown()) << "a locked entry takes no taps";
}

// Entry j of row i drops in at 0.6 + 0.1 i + 0.1 j s; input stays masked until the opening ends.
TEST_F(BelieverUITest, EntriesEnterRowByRowWhileInputIsMasked) {
    Enter();
    Book().Show();
    // For each entry, the first frame on which it was active; -1 while it has not appeared.
    std::vector<int> shownAt(12, -1);
    bool maskedUntilLast = true;
    for (int frame = 1; frame <= Frames(1.5); ++frame) {
        host().Step();
        for (int i = 0; i < 12; ++i) {
            if (shownAt[static_cast<std::size_t>(i)] < 0 && Entry(i).gameObject().activeSelf()) {
                shownAt[static_cast<std::size_t>(i)] = frame;
            }
        }
        // The last entry starts at 0.6 + 0.3 + 0.2 = 1.1 s and needs time to settle. The mask is
        // required up to just before 1.3 s and must be gone when the loop ends at 1.5 s; between
        // the two it isn't checked.
        if (frame < Frames(1.3) - 1) {
            maskedUntilLast = maskedUntilLast && Masked();
        }
    }
    for (int i = 0; i < 12; ++i) {
        const int group = i / 3;
        // Entry 7 is row 2, place 1: 0.6 + 0.2 + 0.1 = 0.9 s. One frame of difference is allowed
        // for rounding.
        const double start = 0.6 + 0.1 * group + 0.1 * (i % 3);
        EXPECT_NEAR(shownAt[static_cast<std::size_t>(i)], Frames(start), 1) << "entry " << i;
    }
    EXPECT_TRUE(maskedUntilLast);
    EXPECT_FALSE(Masked());
    // The last entry has finished its drop and stands at full height.
    EXPECT_FLOAT_EQ(Entry(11).myRect->localScale.y, 1);
}

// A table shorter than the book, or a kind without its own picture: the book shows what it has.
TEST_F(BelieverUITest, AShortTableAndAMissingPictureStillGiveABook) {
    Enter(TablesWithRows("believerIllus", R"([
        {"id": "ghost", "charName": ["a", "b", "c"], "description": ["", "", ""], "line": ["", "", ""]},
        {"id": "mystery", "charName": ["m", "m", "Mystery"], "description": ["", "", ""], "line": ["", "", ""]}
    ])"));
    Spawner().OnGenBeliever.Raise("mystery");
    // An unlocked kind without a picture keeps the placeholder, so the picture alone doesn't tell
    // it from a locked one; the raycast target and the mark do.
    EXPECT_EQ(Entry(1).believerIcon->sprite->name, "sman0");
    EXPECT_TRUE(Entry(1).believerIcon->raycastTarget);
    EXPECT_TRUE(Entry(1).newObj->activeSelf());
    // Two rows in the table fill entries 0 and 1; the other ten have no data.
    for (int i = 2; i < 12; ++i) {
        EXPECT_FALSE(Entry(i).gameObject().activeSelf()) << "entry " << i;
    }
    Book().Show();
    host().RunFor(2);
    EXPECT_FALSE(Entry(2).gameObject().activeSelf()) << "the opening leaves the empty entries hidden";
    TapEntry(1);
    EXPECT_EQ(Book().detailUI->believerName->text, "m");
    EXPECT_EQ(Book().detailUI->icon->sprite->name, "sman0");
}

TEST_F(BelieverUITest, TheBookLetsGoOfTheRecordWithItsScene) {
    Enter();
    LeaveHome();
    EXPECT_TRUE(Log::Contains(BelieverUI::DestroyedLine));
    // Counted after leaving, so a listener that outlived the scene would show as one hint more
    // when the next kind is added.
    const std::size_t hints = HintQueue::Pending().size();
    NewPlayerData::AddNewBeliever("knight");
    EXPECT_EQ(HintQueue::Pending().size(), hints);
}

} // namespace
} // namespace home_tests
