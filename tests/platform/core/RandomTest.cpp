#include "platform/core/Random.h"

#include "platform/core/Math.h"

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
