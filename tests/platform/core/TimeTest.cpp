#include "platform/core/Time.h"

#include <gtest/gtest.h>

using namespace platform;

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
