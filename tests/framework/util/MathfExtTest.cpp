#include "framework/util/MathfExt.h"

#include <gtest/gtest.h>

using namespace Zentrok;

namespace {

TEST(MathfExtTest, DistanceIsEuclidean) {
    EXPECT_FLOAT_EQ(MathfExt::Distance(1, 1, 4, 5), 5);
    EXPECT_FLOAT_EQ(MathfExt::Distance(-1, 0, -1, 0), 0);
}

} // namespace
