#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    Rng a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Next(), b.Next());
    }
    Rng r(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawTop |= v == 6;
        float f = r.Range(2.0f, -2.0f); // min > max is allowed
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_FALSE(sawTop);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
}

TEST(ClockTest, ManualClockMovesOnlyWhenTold) {
    Clock::Reset();
    auto start = DateTime::FromCivil(2026, 12, 31, 23, 59, 30);
    Clock::SetManual(start);
    Clock::SetLocalOffset(8 * 3600);
    EXPECT_EQ(Clock::UtcNow(), start);
    Clock::Advance(45);
    EXPECT_EQ(Clock::UtcNow().ToString(), "2027-01-01 00:00:15");
    EXPECT_EQ(Clock::LocalNow().Hour(), 8);
    EXPECT_DOUBLE_EQ(Clock::UtcNow().SecondsSince(start), 45);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseIso(Clock::UtcNow().ToIso(), parsed));
    EXPECT_EQ(parsed, Clock::UtcNow());
    EXPECT_EQ(DateTime::FromTicks(Clock::UtcNow().Ticks()), Clock::UtcNow());
    EXPECT_FALSE(DateTime::TryParseIso("not a date", parsed));
    // Frame-sized moves add up without drifting.
    DateTime before = Clock::UtcNow();
    for (int i = 0; i < 3000; ++i) {
        Clock::Advance(1.0 / 30.0);
    }
    EXPECT_EQ(Clock::UtcNow().SecondsSince(before), 100.0);
    Clock::Reset();
}

TEST(TimeTest, WaitRuleAndScaledTime) {
    Time::Reset();
    for (int i = 0; i < 30; ++i) {
        Time::Advance();
    }
    EXPECT_TRUE(Time::Elapsed(Time::time, 0, 1.0));
    Time::timeScale = 0;
    Time::Advance();
    EXPECT_EQ(Time::deltaTime, 0);
    EXPECT_GT(Time::unscaledTime, Time::time);
    Time::Reset();
}

TEST(MathTest, EulerRoundTripsAndRotatesPoints) {
    Quaternion q = Quaternion::Euler(0, 0, 90);
    Vector3 p = q * Vector3{1, 0, 0};
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270, 1e-3);
}
