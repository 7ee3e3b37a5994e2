#include "platform/core/Clock.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

using namespace platform;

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
