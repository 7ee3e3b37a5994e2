/*
 * Checks that the money of a dropped coin group reaches the player exactly once, however its coins
 * travel. A group jumps out and lands, then a swipe or the 5 s wait sends its coins to the counter
 * one after another, and the credit follows the last arrival. The fixture records the time and
 * amount of each credit, so tests can compare both with the expected flight. Later tests disturb
 * the flight by ending the scene, removing coins, or switching off or destroying the group.
 */
#include "home/temple/CoinGroup.h"

#include "core/data/NewPlayerData.h"
#include "home/temple/Coin.h"
#include "home/temple/CoinLightManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <climits>
#include <functional>

using namespace platform;

namespace home_tests {
namespace {

TEST(CoinConverterTest, CoinsFollowTheMoneyByTheTable) {
    struct Case {
        int money;
        int coins;
    };
    // Both sides of each step are covered: 3 and 4, 10 and 11, 20 and 21, 30 and 31. Zero and
    // negative amounts still give one coin, and from 31 upward the number stays at eight.
    for (const Case& c :
         {Case{INT_MIN, 1}, Case{-5, 1}, Case{0, 1}, Case{3, 1}, Case{4, 3}, Case{10, 3}, Case{11, 5}, Case{20, 5},
          Case{21, 7}, Case{30, 7}, Case{31, 8}, Case{999, 8}, Case{1000, 8}, Case{INT_MAX, 8}}) {
        EXPECT_EQ(CoinGroup::CoinConverter::ConvertToCoin(c.money), c.coins) << "money " << c.money;
    }
}

class CoinGroupTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        frameRate = 60;
        EnterNewHome(0, 0);
        host().Steps(2);
        // Subscribed after the home scene has started, so the list holds just what the test itself
        // causes.
        made = NewPlayerData::OnMakeMoney.Subscribe([this](int amount) { credits.emplace_back(Time::time, amount); });
    }

    // A group dropped where a believer died, as its death makes it.
    static CoinGroup& Drop(int money, Vector3 at = {1, -4, 0}) {
        GameObject* group = Instantiate(Resources::Load<Prefab>("Prefab/Coin/CoinGroup"));
        // The group is placed before SetUp, which creates the coins; they are there as soon as it
        // returns.
        group->transform().SetPosition(at);
        auto& coins = *group->GetComponent<CoinGroup>();
        coins.SetUp(money);
        return coins;
    }
    // Counts the coins in the air. A coin destroyed earlier leaves an empty reference in the list,
    // so each one is tested before it is asked.
    static int Flying(const CoinGroup& group) {
        int flying = 0;
        for (const auto& coin : group.coins) {
            flying += coin && coin->IsFlying() ? 1 : 0;
        }
        return flying;
    }

    std::vector<std::pair<double, int>> credits;
    ScopedConnection made;
};

TEST_F(CoinGroupTest, TheMoneyIsCreditedOnceAfterTheLastCoinLands) {
    struct Case {
        int money;
        bool swiped;
    };
    for (const Case& c : {Case{20, true}, Case{999, true}, Case{2, false}}) {
        SCOPED_TRACE("money " + std::to_string(c.money) + (c.swiped ? ", swiped" : ", left alone"));
        credits.clear();
        const int before = NewPlayerData::Money();
        const double dropped = Time::time;
        CoinGroup& group = Drop(c.money);
        // Turns empty when the group is destroyed, so it can be tested at the end where the plain
        // reference could not.
        const Ref<CoinGroup> alive(&group);
        const int n = CoinGroup::CoinConverter::ConvertToCoin(c.money);
        ASSERT_EQ(static_cast<int>(group.coins.size()), n);
        ASSERT_TRUE(host().RunUntil([&] { return group.CheckCanFly(); }, 1)) << "every coin lands within 0.55 s";
        EXPECT_LE(Time::time - dropped, Coin::maxTime + 1.0 / frameRate);
        // Left alone, the coins are sent baseWaitTime after the drop; a swipe replaces this with
        // the present time.
        double sent = dropped + CoinGroup::baseWaitTime;
        if (c.swiped) {
            sent = Time::time;
            // The second call finds the group already sent and must neither restart the flight nor
            // add a credit.
            group.AllFlyToUI();
            group.AllFlyToUI();
        }
        ASSERT_TRUE(host().RunUntil([&] { return !credits.empty(); }, 7));
        // On the first frame check after the last arrival.
        const double expected = sent + 0.05 * (n - 1) + Coin::duration;
        EXPECT_NEAR(credits.front().first, expected, 1.5 / frameRate);
        EXPECT_EQ(credits.front().second, c.money);
        host().RunFor(1);
        EXPECT_EQ(credits.size(), 1u);
        EXPECT_EQ(NewPlayerData::Money(), before + c.money);
        EXPECT_FALSE(alive) << "the group goes 0.2 s after its credit";
    }
}

TEST_F(CoinGroupTest, ASwipeWhileTheCoinsJumpIsIgnoredAndTheWaitStillSendsThem) {
    CoinGroup& group = Drop(30);
    host().Step();
    ASSERT_FALSE(group.CheckCanFly());
    // One frame after the drop the coins are still jumping, so the call is refused and isFly stays
    // false. The refusal must not cancel the wait either.
    group.AllFlyToUI();
    EXPECT_FALSE(group.isFly);
    host().RunFor(4);
    EXPECT_FALSE(group.isFly) << "neither the wait nor the sensor tries again before the 5 s";
    EXPECT_TRUE(credits.empty());
    // Together with the 4 s before, this ends just past the 5 s.
    host().RunFor(1.05);
    EXPECT_TRUE(group.isFly);
}

TEST_F(CoinGroupTest, ASwipeOverTheLandedCoinsSendsThemThroughTheRaycast) {
    CoinGroup& group = Drop(10);
    // By 0.6 s every coin has landed, the longest jump being 0.55 s; an earlier swipe would be
    // ignored.
    host().RunFor(0.6);
    const Vector2 over = Pointer::ScreenPointOf(group.gameObject());
    // The stroke runs from 200 left of the group to 200 right of it on the screen, crossing it in
    // the middle, and goes through the input path instead of calling AllFlyToUI.
    Pointer::Swipe(over + Vector2{-200, 0}, over + Vector2{200, 0});
    host().Steps(12);
    EXPECT_TRUE(group.isFly);
    ASSERT_TRUE(host().RunUntil([&] { return !credits.empty(); }, 1));
    EXPECT_EQ(credits.front().second, 10);
}

TEST_F(CoinGroupTest, EveryArrivalFlashesTheCounter) {
    // 31 is the smallest amount that gives the full eight coins.
    CoinGroup& group = Drop(31);
    host().RunFor(0.6);
    group.AllFlyToUI();
    int shown = 0;
    int most = 0;
    for (int frame = 0; frame < Frames(1); ++frame) {
        host().Step();
        shown = 0;
        for (const auto& child : CoinLightManager::instance->transform().Children()) {
            shown += child->activeSelf() ? 1 : 0;
        }
        // Flashes come and go within the second, so the highest number seen in one frame is kept,
        // not the last.
        most = std::max(most, shown);
    }
    EXPECT_GE(most, 2) << "eight coins 0.05 s apart overlap their 0.4 s flashes";
    EXPECT_EQ(credits.size(), 1u);
}

TEST_F(CoinGroupTest, TheSceneEndingWithCoinsInFlightCreditsOnceAndAResterCreditsNothing) {
    const int before = NewPlayerData::Money();
    CoinGroup& sent = Drop(20);
    // This second group has landed but is never sent. Its 7 must be missing from the total after
    // the scene ends.
    Drop(7, {-2, -5, 0});
    host().RunFor(0.6);
    sent.AllFlyToUI();
    host().Steps(Frames(0.15));
    // Guards the setup: without a coin in the air the scene would end in a different situation
    // from the one meant.
    ASSERT_GT(Flying(sent), 0);
    LeaveHome();
    host().Steps(3);
    EXPECT_EQ(NewPlayerData::Money(), before + 20) << "the sent group pays once, the resting one not at all";
    EXPECT_EQ(credits.size(), 1u);
}

// Wherever the flight stands when the scene goes, the group's money reaches the record exactly once.
TEST_F(CoinGroupTest, EndingTheSceneAtAnyPointOfTheFlightCreditsOnce) {
    // A moment to leave the scene, given as a condition on the group and on the number of credits
    // so far.
    struct Case {
        const char* when;
        std::function<bool(const CoinGroup&, std::size_t)> leaveNow;
    };
    // coinCount is the number of coins yet to arrive. The third moment lasts a single frame, since
    // the credit comes one frame after the last arrival; the fourth lies in the 0.2 s before a
    // credited group goes.
    const Case cases[] = {
        {"every coin on its way", [](const CoinGroup& g, std::size_t) { return Flying(g) == g.coinCount; }},
        {"some coins landed", [](const CoinGroup& g, std::size_t) { return g.coinCount > 0 && g.coinCount < 5; }},
        {"all landed, credit not checked yet",
         [](const CoinGroup& g, std::size_t credited) { return g.coinCount == 0 && credited == 0; }},
        {"credited, the group not gone yet", [](const CoinGroup&, std::size_t credited) { return credited == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        credits.clear();
        const int before = NewPlayerData::Money();
        CoinGroup& group = Drop(20);
        ASSERT_EQ(group.coinCount, 5);
        host().RunFor(0.6);
        group.AllFlyToUI();
        ASSERT_TRUE(host().RunUntil([&] { return c.leaveNow(group, credits.size()); }, 1));
        LeaveHome();
        host().Steps(3);
        EXPECT_EQ(credits.size(), 1u);
        EXPECT_EQ(NewPlayerData::Money(), before + 20);
        // The next case needs a running home scene again to drop its group in.
        LoadHome();
        host().Steps(2);
    }
}

TEST_F(CoinGroupTest, EachArrivalCountsOnceAndTheCreditComesTheFrameAfterTheLast) {
    CoinGroup& group = Drop(20);
    host().RunFor(0.6);
    std::vector<int> leftAtArrival;
    long lastArrival = 0;
    // Holds the connections until the end of the test; kept inside the loop, each would end with
    // its own pass.
    std::vector<ScopedConnection> heard;
    for (const auto& coin : group.coins) {
        heard.emplace_back(coin->OnArrived.Subscribe([&] {
            leftAtArrival.push_back(group.coinCount);
            lastArrival = Time::frameCount;
        }));
    }
    long creditFrame = 0;
    const ScopedConnection credit = NewPlayerData::OnMakeMoney.Subscribe([&](int) { creditFrame = Time::frameCount; });
    // The send comes after the handlers are in place, as the counts expected below depend on this
    // test hearing an arrival before the group does.
    group.AllFlyToUI();
    ASSERT_TRUE(host().RunUntil([&] { return creditFrame != 0; }, 2));
    // The group hears each coin after this test's handler: the count still holds the arriving coin.
    EXPECT_EQ(leftAtArrival, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(group.coinCount, 0);
    EXPECT_EQ(creditFrame, lastArrival + 1);
}

TEST_F(CoinGroupTest, ACoinGoneBeforeTheSendIsNotWaitedFor) {
    CoinGroup& group = Drop(10);
    host().RunFor(0.6);
    // Gone immediately, so the send on the next line finds two of the three coins. The credit is
    // still the full 10, as the money belongs to the group and not to single coins.
    Object::DestroyImmediate(&group.coins.front()->gameObject());
    group.AllFlyToUI();
    EXPECT_EQ(group.coinCount, 2);
    ASSERT_TRUE(host().RunUntil([&] { return !credits.empty(); }, 1));
    EXPECT_EQ(credits.front().second, 10);
}

TEST_F(CoinGroupTest, ACoinLostOnItsWayDoesNotHoldTheMoneyBack) {
    CoinGroup& group = Drop(10);
    host().RunFor(0.6);
    group.AllFlyToUI();
    // This coin has been counted as sent and will never arrive by itself; its loss has to lower
    // the count, or the credit would wait forever.
    Object::DestroyImmediate(&group.coins.back()->gameObject());
    ASSERT_TRUE(host().RunUntil([&] { return !credits.empty(); }, 1));
    host().RunFor(1);
    // The time is taken from the list itself, so the comparison checks that there is one credit
    // and that it is 10.
    EXPECT_EQ(credits, (std::vector<std::pair<double, int>>{{credits.front().first, 10}}));
}

TEST_F(CoinGroupTest, CoinsLandingWhileTheGroundIsOffAreCreditedOnceItIsBack) {
    CoinGroup& group = Drop(10);
    host().RunFor(0.6);
    group.AllFlyToUI();
    // Switched off, the group does not pay while its coins finish. The money must wait, without an
    // error, until the group is active again.
    group.gameObject().SetActive(false);
    const std::size_t errors = Log::Count(LogLevel::Error);
    host().RunFor(2);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
    EXPECT_TRUE(credits.empty());
    group.gameObject().SetActive(true);
    host().Steps(2);
    host().RunFor(1);
    // The fallback to 0 keeps front() from being called on an empty list, so a lost credit shows
    // as a failed comparison.
    EXPECT_EQ(credits, (std::vector<std::pair<double, int>>{{credits.empty() ? 0 : credits.front().first, 10}}));
}

TEST_F(CoinGroupTest, AGroupGoingWithItsCoinsInFlightCreditsOnceAndLogsNoError) {
    CoinGroup& group = Drop(10);
    host().RunFor(0.6);
    group.AllFlyToUI();
    host().Steps(2);
    // Taken before the group is destroyed, so any error logged during its removal or by coins
    // outliving it would raise the count.
    const std::size_t errors = Log::Count(LogLevel::Error);
    Object::Destroy(&group.gameObject());
    host().RunFor(2);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
    ASSERT_EQ(credits.size(), 1u);
    EXPECT_EQ(credits.front().second, 10);
}

} // namespace
} // namespace home_tests
