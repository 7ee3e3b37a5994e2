#include "framework/util/Springing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zentrok;

namespace {

TEST(SpringingTest, OneImplicitStepAndConvergence) {
    float x = 0;
    float v = 0;
    // f = 1 + 2·0.5·0.5·2 = 2, k = 4·0.25 = 1: x = (0 + 0 + 1·10) / 3, v = (0 + 4·0.5·10) / 3.
    Springing::Spring(x, v, 10, 0.5f, 2, 0.5f);
    EXPECT_FLOAT_EQ(x, 10.0f / 3);
    EXPECT_FLOAT_EQ(v, 20.0f / 3);
    for (int i = 0; i < 400; ++i) {
        Springing::Spring(x, v, 10, 0.5f, 2, 0.5f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_NEAR(v, 0, 1e-3);
    // Stable even with a huge step.
    Springing::Spring(x, v, -5, 1, 50, 100);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_NEAR(x, -5, 0.1);
}

} // namespace
