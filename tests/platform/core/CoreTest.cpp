#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(TimeTest, LongRunsLandOnTheirFrame) {
    // 53 game hours at 30 fps: a running sum of 1/30 falls short of the wait rule's tolerance by then.
    Time::Reset();
    const long frames = 5724000;
    for (long i = 1; i < frames; ++i) {
        Time::Advance();
    }
    EXPECT_FALSE(Time::Elapsed(Time::unscaledTime, 0, 190800)) << "one frame early";
    Time::Advance();
    EXPECT_TRUE(Time::Elapsed(Time::unscaledTime, 0, 190800));
    EXPECT_DOUBLE_EQ(Time::unscaledTime, 190800);
    EXPECT_DOUBLE_EQ(Time::time, 190800);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup, 190800);
    Time::Reset();
}

TEST(TimeTest, EachStepAndScaleCountsFromWhereTheLastEnded) {
    Time::Reset();
    struct Stretch {
        int fps;
        double scale;
        long frames;
    };
    const Stretch stretches[] = {{30, 1, 90000}, {60, 0.5, 120000}, {60, 2, 60000}, {1000, 0, 5000}, {7, 1, 700}};
    double unscaled = 0;
    double scaled = 0;
    for (const Stretch& s : stretches) {
        Time::SetTargetFrameRate(s.fps);
        Time::timeScale = s.scale;
        for (long i = 0; i < s.frames; ++i) {
            Time::Advance();
        }
        unscaled += static_cast<double>(s.frames) / s.fps;
        scaled += static_cast<double>(s.frames) / s.fps * s.scale;
        EXPECT_NEAR(Time::unscaledTime, unscaled, 1e-9) << s.fps << " fps";
        EXPECT_NEAR(Time::time, scaled, 1e-9) << s.fps << " fps, scale " << s.scale;
    }
    EXPECT_EQ(Time::frameCount, 90000 + 120000 + 60000 + 5000 + 700);
    Time::Reset();
}

TEST(TimeTest, AFixedStepOnlyRecordsTheGamesRequest) {
    Time::Reset();
    Time::RequestFrameRate(10);
    EXPECT_EQ(Time::TargetFrameRate(), 10) << "nobody fixed the step: the request rules";
    Time::FixFrameRate(60);
    Time::RequestFrameRate(30);
    Time::Advance();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(Time::RequestedFrameRate(), 30);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime, 1.0 / 60);
    Time::Reset();
    EXPECT_FALSE(Time::FrameRateFixed());
    EXPECT_EQ(Time::RequestedFrameRate(), 0);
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
