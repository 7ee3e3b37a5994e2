#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(ClockTest, IsoTextsAreReadStrictlyAndOffsetsTakenOff) {
    struct Case {
        const char* text;
        const char* utc; // empty: refused
    };
    const Case cases[] = {
        {"2026-01-01T09:00:00Z", "2026-01-01T09:00:00.000000Z"},
        {"2026-01-01T09:00:00.5Z", "2026-01-01T09:00:00.500000Z"},
        {"2026-01-01T09:00:00.123456Z", "2026-01-01T09:00:00.123456Z"},
        {"2026-01-01T10:30:00+01:30", "2026-01-01T09:00:00.000000Z"},
        {"2026-01-01T01:00:00-08:00", "2026-01-01T09:00:00.000000Z"},
        {"2024-02-29T00:00:00Z", "2024-02-29T00:00:00.000000Z"},
        {"2026-02-29T00:00:00Z", ""},
        {"2026-02-30T00:00:00Z", ""},
        {"2026-04-31T00:00:00Z", ""},
        {"2100-02-29T00:00:00Z", ""},
        {"2026-01-01T24:00:00Z", ""},
        {"2026-01-01T09:00:60Z", ""},
        {"2026-01-01T09:00:00", ""},
        {"2026-01-01T09:00:00+0100", ""},
        {"2026-01-01T09:00:00+01:00junk", ""},
        {"2026-01-01T09:00:00.Z", ""},
        {"2026-01-01T09:00:00.1234567Z", ""},
        {"0000-01-01T00:00:00Z", ""},
        {"0001-01-01T00:30:00+01:00", ""},
        {"+026-01-01T09:00:00Z", ""},
        {"2026-1-01T09:00:00Z", ""},
    };
    for (const Case& c : cases) {
        DateTime parsed;
        const bool ok = DateTime::TryParseIso(c.text, parsed);
        EXPECT_EQ(ok, *c.utc != '\0') << c.text;
        if (ok && *c.utc != '\0') {
            EXPECT_EQ(parsed.ToIso(), c.utc) << c.text;
        }
    }
}

TEST(ClockTest, MovesBeyondTheClocksRangeAreRefused) {
    Clock::Reset();
    Clock::SetManual(DateTime::FromCivil(2026, 1, 1, 9, 0, 0));
    for (double seconds : {1e20, -1e20, 1e308, -1e11, 2.6e11, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Clock::Advance(seconds), ArgumentError) << seconds;
        EXPECT_EQ(Clock::UtcNow(), DateTime::FromCivil(2026, 1, 1, 9, 0, 0)) << seconds;
    }
    Clock::Advance(2.4e11);
    EXPECT_EQ(Clock::UtcNow().Year(), 9631);
    EXPECT_THROW(Clock::Advance(1.2e10), ArgumentError) << "the year 10011";
    Clock::Reset();
}
