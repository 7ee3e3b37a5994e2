#include "platform/core/Time.h"

#include <gtest/gtest.h>

TEST(TimeTest, ThirtyStepsMakeOneSecond) {
    platform::Time::Reset();
    double start = platform::Time::time;
    for (int i = 0; i < 29; ++i) {
        platform::Time::Advance();
    }
    EXPECT_FALSE(platform::Time::Elapsed(platform::Time::time, start, 1.0));
    platform::Time::Advance();
    EXPECT_TRUE(platform::Time::Elapsed(platform::Time::time, start, 1.0));
}
