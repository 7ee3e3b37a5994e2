#include "framework/util/Vector2Ex.h"
#include "framework/util/Vector3Ex.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace Zentrok;

namespace {

TEST(VectorExTest, WithReplacesOnlyTheGivenComponents) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(Vector3Ex::With(v), v);
    EXPECT_EQ(Vector3Ex::With(v, {}, 9), Vector3(1, 9, 3));
    EXPECT_EQ(Vector3Ex::With(v, 7, {}, 0), Vector3(7, 2, 0));
    EXPECT_EQ(Vector2Ex::With(Vector2{1, 2}, {}, 5), Vector2(1, 5));
    EXPECT_EQ(Vector2Ex::With(Vector2{1, 2}, 4, {}, {}), Vector3(4, 2, 0));
    EXPECT_EQ(Vector2Ex::With(Vector2{1, 2}, {}, {}, 6), Vector3(1, 2, 6));
}

TEST(VectorExTest, DirectionsAreUnitLengthAndZeroWhereThePointsMeet) {
    EXPECT_EQ(Vector3Ex::DirWith({1, 1, 0}, {1, 5, 0}), Vector3(0, 1, 0));
    const Vector3 d = Vector3Ex::DirWith({0, 0, 0}, {3, 4, 0});
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_FLOAT_EQ(d.y, 0.8f);
    EXPECT_EQ(Vector3Ex::DirWith({2, 2, 2}, {2, 2, 2}), Vector3());
    EXPECT_EQ(Vector2Ex::DirWith({0, 0}, {-2, 0}), Vector2(-1, 0));
}

TEST(VectorExTest, RandomInBoxIsPerAxisAndIncludesBothEnds) {
    Random::InitState(7);
    bool lowSeen = false;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 p = Vector3Ex::RandomInBox({0, 10, 5}, {1, -10, 5});
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, 1);
        ASSERT_GE(p.y, -10);
        ASSERT_LE(p.y, 10);
        ASSERT_EQ(p.z, 5);
        lowSeen = lowSeen || p.y < -5;
        const Vector2 q = Vector2Ex::RandomInBox({2, 2}, {3, 3});
        ASSERT_GE(q.x, 2);
        ASSERT_LE(q.y, 3);
    }
    EXPECT_TRUE(lowSeen);
    // The game's shared generator: the same seed gives the same points.
    Random::InitState(7);
    const Vector3 a = Vector3Ex::RandomInBox({0, 0, 0}, {1, 1, 1});
    Random::InitState(7);
    EXPECT_EQ(Vector3Ex::RandomInBox({0, 0, 0}, {1, 1, 1}), a);
}

} // namespace
