/*
 * Checks how coin bubbles are counted, refilled by a countdown, burst for money and carried over
 * time away. The state lives in two save files, one for the count and one for the seconds left,
 * and tests either write them through Saved or let the manager write them on a pause or a scene's
 * end. On loading, the manager turns the time since the countdown was written into bubbles, up to
 * six. Tests compare its count with the bubbles actually found in the scene, as the two must
 * agree.
 */
#include "home/temple/CoinBubbleManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameUtility.h"
#include "home/temple/CoinBubble.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace home_tests {
namespace {

// Seconds in 365 days, as a double to match the time away.
constexpr double Year = 365.0 * 24 * 3600;

class CoinBubbleManagerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        BootContent();
        MakePlayer();
        collected = CoinBubble::OnCoinBubbleCollect.Subscribe([this] { ++collects; });
    }

    static CoinBubbleManager& Bubbles() { return *Hub().coinBubbleManager; }
    // Collects the scene's bubbles from its direct children. One already marked for destruction
    // can still be listed there, so it is skipped and not counted as afloat.
    static std::vector<CoinBubble*> Afloat() {
        std::vector<CoinBubble*> out;
        for (const auto& child : Hub().sceneTrans->Children()) {
            if (auto* bubble = child->GetComponent<CoinBubble>(); bubble != nullptr && !child->Destroying()) {
                out.push_back(bubble);
            }
        }
        return out;
    }
    static std::string File(const char* path) { return GameUtility::SaveFile(path); }
    // The two files as a pause would leave them, written now.
    static void Saved(int count, std::optional<float> countdown) {
        GameUtility::SaveData(CoinBubbleManager::SaveKey_BubbleCount, count, CoinBubbleManager::SavePath_BubbleCount);
        if (countdown) {
            GameUtility::SaveData(CoinBubbleManager::SaveKey_CountTime, *countdown,
                                  CoinBubbleManager::SavePath_CountTime);
        } else {
            // Without a countdown the old file has to go, or the value written for an earlier case
            // would be read.
            SaveStore::Delete(File(CoinBubbleManager::SavePath_CountTime));
        }
    }

    int collects = 0;
    ScopedConnection collected;
};

// A new game writes six bubbles; at the maximum the countdown waits at the full gap.
TEST_F(CoinBubbleManagerTest, ANewGameStartsWithSixBubblesAndAStandingCountdown) {
    LoadHome();
    EXPECT_EQ(Bubbles().bubbleCount, 6);
    EXPECT_EQ(Afloat().size(), 6u);
    EXPECT_FLOAT_EQ(Bubbles().timeCounter, 5);
    host().RunFor(12);
    EXPECT_EQ(Afloat().size(), 6u);
    EXPECT_FLOAT_EQ(Bubbles().timeCounter, 5);
}

// One absence: what the files hold, how many seconds pass, and the count and countdown expected
// after loading. An empty savedCountdown means that the file does not exist.
struct AwayCase {
    const char* name;
    int savedCount;
    std::optional<float> savedCountdown;
    double away;
    int bubbles;
    float countdown;
};

TEST_F(CoinBubbleManagerTest, TheTimeAwayMakesTheBubblesItWouldHaveMadeUpToTheMaximum) {
    // The first bubble comes when the saved countdown is used up, later ones every 5 s. With 2
    // bubbles, 3 s left and 12 s away, they come at 3 and 8 s, making 4, and the next is due at 13
    // s, so 1 s remains. Reaching six resets the countdown to 5. An overrun of exactly one gap
    // leaves 0 and the bubble still to come. A clock set back adds to the wait: 3 + 3600 = 3603.
    const AwayCase cases[] = {
        {"countdown not used up", 0, 3.0f, 2, 0, 1},
        {"exactly used up", 0, 3.0f, 3, 1, 5},
        {"used up and one gap", 0, 5.0f, 10, 1, 0},
        {"a bit past one gap", 0, 5.0f, 10.5, 2, 4.5f},
        {"two free places", 4, 3.0f, 12, 6, 5},
        {"four free places", 2, 3.0f, 12, 4, 1},
        {"a full sky", 6, 3.0f, 100, 6, 5},
        {"an hour", 0, 3.0f, 3600, 6, 5},
        {"ten years", 1, 3.0f, 10 * Year, 6, 5},
        {"clock set back an hour", 1, 3.0f, -3600, 1, 3603},
        {"no countdown file", 2, std::nullopt, 3600, 2, 5},
        {"a negative count", -4, 3.0f, 1, 0, 2},
        {"a count over the maximum", 99, 3.0f, 1, 6, 5},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come after the previous case's LeaveHome, which writes the files itself, and before
        // the clock moves, since the absence counts from this write.
        Saved(c.savedCount, c.savedCountdown);
        host().AdvanceClock(c.away);
        LoadHome();
        EXPECT_EQ(Bubbles().bubbleCount, c.bubbles);
        EXPECT_EQ(static_cast<int>(Afloat().size()), c.bubbles);
        EXPECT_NEAR(Bubbles().timeCounter, c.countdown, 1e-3);
        // The tolerance above would let a countdown slightly below zero pass in the case that
        // expects 0.
        EXPECT_GE(Bubbles().timeCounter, 0);
        LeaveHome();
    }
}

TEST_F(CoinBubbleManagerTest, ABurstStartsTheCountdownAndPaysTheBubblesMoneyOnArrival) {
    LoadHome();
    host().RunFor(1);
    const int before = NewPlayerData::Money();
    const int money = NewPlayerData::CoinBubbleMoney();
    // With a bubble worth nothing, the later check for before + money would pass without any
    // payment.
    ASSERT_GT(money, 0);
    Pointer::Tap(Afloat().front()->gameObject());
    host().Steps(2);
    EXPECT_EQ(Bubbles().bubbleCount, 5);
    EXPECT_EQ(NewPlayerData::Money(), before) << "the coin is still on its way";
    // Long enough for the coin to arrive and too short for the 5 s countdown, hence one payment
    // and still five bubbles.
    host().RunFor(2.5);
    EXPECT_EQ(NewPlayerData::Money(), before + money);
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(Afloat().size(), 5u);
    // The countdown ran from the burst on: the sixth bubble is back 5 s after it.
    host().RunFor(2.6);
    EXPECT_EQ(Afloat().size(), 6u);
    EXPECT_EQ(NewPlayerData::Money(), before + money) << "credited once";
}

TEST_F(CoinBubbleManagerTest, ABubbleStillFlyingWhenTheSceneEndsPaysNothing) {
    LoadHome();
    host().RunFor(1);
    const int before = NewPlayerData::Money();
    Pointer::Tap(Afloat().front()->gameObject());
    // Half a second in, the coin is still flying. The burst has already lowered the count, so
    // leaving saves 5 while the money is lost.
    host().Steps(Frames(0.5));
    LeaveHome();
    host().RunFor(3);
    EXPECT_EQ(NewPlayerData::Money(), before);
    EXPECT_EQ(collects, 0);
    EXPECT_EQ(
        GameUtility::LoadData(CoinBubbleManager::SaveKey_BubbleCount, -1, CoinBubbleManager::SavePath_BubbleCount), 5)
        << "the burst one is not afloat any more";
}

TEST_F(CoinBubbleManagerTest, ALossOfFocusWritesNothingAndAPauseWritesBothFiles) {
    LoadHome();
    host().Step();
    // Deleting both files first makes their existence proof of a new write.
    for (const char* path : {CoinBubbleManager::SavePath_BubbleCount, CoinBubbleManager::SavePath_CountTime}) {
        SaveStore::Delete(File(path));
    }
    host().Focus(false);
    host().Steps(2);
    EXPECT_FALSE(SaveStore::Exists(File(CoinBubbleManager::SavePath_BubbleCount)));
    EXPECT_FALSE(SaveStore::Exists(File(CoinBubbleManager::SavePath_CountTime)));

    // The burst sets the countdown going; at the maximum it would stand at 5 and could not show
    // which moment was saved.
    Pointer::Tap(Afloat().front()->gameObject());
    host().RunFor(1);
    host().Pause(true);
    host().Step();
    EXPECT_EQ(
        GameUtility::LoadData(CoinBubbleManager::SaveKey_BubbleCount, -1, CoinBubbleManager::SavePath_BubbleCount), 5);
    // The tolerance is just over 1/30 s, room for one frame of countdown between the write and
    // this check.
    EXPECT_NEAR(
        GameUtility::LoadData(CoinBubbleManager::SaveKey_CountTime, -1.0f, CoinBubbleManager::SavePath_CountTime),
        Bubbles().timeCounter, 0.034)
        << "written as the frame of the pause began";
    EXPECT_EQ(SaveStore::FileTime(File(CoinBubbleManager::SavePath_CountTime)), Clock::UtcNow());
}

// On a resume the countdown is read again and caught up; the live count stays as it was.
TEST_F(CoinBubbleManagerTest, AResumeCatchesUpTheTimeSinceThePause) {
    LoadHome();
    host().Step();
    // The list is rebuilt on each pass. Moving the index on reaches a fresh bubble whether or not
    // the burst ones are still in it.
    for (int i = 0; i < 3; ++i) {
        Pointer::Tap(Afloat().at(static_cast<std::size_t>(i))->gameObject());
        host().Steps(2);
    }
    ASSERT_EQ(Bubbles().bubbleCount, 3);
    host().Pause(true);
    host().Step();
    const float saved = Bubbles().timeCounter;
    // The saved countdown yields the fourth bubble and the next 5 s the fifth. The remaining 0.5 s
    // come off the third gap, leaving 4.5 s.
    host().AdvanceClock(saved + 5.5);
    host().Pause(false);
    host().Step();
    EXPECT_EQ(Bubbles().bubbleCount, 5);
    EXPECT_NEAR(Bubbles().timeCounter, 4.5, 0.05);
}

} // namespace
} // namespace home_tests
