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
