#include "platform/core/Math.h"

#include <gtest/gtest.h>

using namespace platform;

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
