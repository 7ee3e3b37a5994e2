#include "platform/tween/Easing.h"
#include "platform/core/Errors.h"
#include "platform/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

using namespace platform;

namespace {

struct EaseCase {
    Ease ease;
    std::array<double, 3> at; // values at t = 0.25, 0.5, 0.75, from the original equations
};

// Computed from Penner's (t, b, c, d) equations with b = 0, c = 1, d = 1.
const EaseCase Cases[] = {
    {Ease::Linear, {0.25, 0.5, 0.75}},
    {Ease::InSine, {0.0761204675, 0.292893219, 0.617316568}},
    {Ease::OutSine, {0.382683432, 0.707106781, 0.923879533}},
    {Ease::InOutSine, {0.146446609, 0.5, 0.853553391}},
    {Ease::InQuad, {0.0625, 0.25, 0.5625}},
    {Ease::OutQuad, {0.4375, 0.75, 0.9375}},
    {Ease::InOutQuad, {0.125, 0.5, 0.875}},
    {Ease::InCubic, {0.015625, 0.125, 0.421875}},
    {Ease::OutCubic, {0.578125, 0.875, 0.984375}},
    {Ease::InOutCubic, {0.0625, 0.5, 0.9375}},
    {Ease::InQuart, {0.00390625, 0.0625, 0.31640625}},
    {Ease::OutQuart, {0.68359375, 0.9375, 0.99609375}},
    {Ease::InOutQuart, {0.03125, 0.5, 0.96875}},
    {Ease::InQuint, {0.0009765625, 0.03125, 0.237304688}},
    {Ease::OutQuint, {0.762695312, 0.96875, 0.999023438}},
    {Ease::InOutQuint, {0.015625, 0.5, 0.984375}},
    {Ease::InExpo, {0.00552427173, 0.03125, 0.176776695}},
    {Ease::OutExpo, {0.823223305, 0.96875, 0.994475728}},
    {Ease::InOutExpo, {0.015625, 0.5, 0.984375}},
    {Ease::InCirc, {0.0317541634, 0.133974596, 0.338562172}},
    {Ease::OutCirc, {0.661437828, 0.866025404, 0.968245837}},
    {Ease::InOutCirc, {0.0669872981, 0.5, 0.933012702}},
    {Ease::InElastic, {-0.00552427173, -0.015625, 0.0883883476}},
    {Ease::OutElastic, {0.911611652, 1.015625, 1.00552427}},
    {Ease::InOutElastic, {0.0119694444, 0.5, 0.988030556}},
    {Ease::InBack, {-0.0641365625, -0.0876975, 0.182590312}},
    {Ease::OutBack, {0.817409688, 1.0876975, 1.06413656}},
    {Ease::InOutBack, {-0.0996818437, 0.5, 1.09968184}},
    {Ease::InBounce, {0.02734375, 0.234375, 0.52734375}},
    {Ease::OutBounce, {0.47265625, 0.765625, 0.97265625}},
    {Ease::InOutBounce, {0.1171875, 0.5, 0.8828125}},
};

TEST(EasingTest, EveryEaseMatchesItsEquationAndHitsBothEnds) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0), 0, 1e-9);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1), 1, 1e-9);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25), c.at[0], 1e-8);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5), c.at[1], 1e-8);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75), c.at[2], 1e-8);
    }
}

TEST(EasingTest, BackOvershootAndElasticAmplitudeAreTunable) {
    // With no overshoot the back curve is a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5, 0), 0.125, 1e-12);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3, 3), Easing::Evaluate(Ease::InBack, 0.3));
    // A bigger amplitude swings further past the end.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1, 2), Easing::Evaluate(Ease::OutElastic, 0.1));
}

TEST(AnimationCurveTest, HermiteSegmentsUseTangentsScaledBySpan) {
    struct Case {
        AnimationCurve curve;
        double time;
        double expected;
    };
    const Case cases[] = {
        // Flat tangents: smoothstep.
        {AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25, 0.15625},
        {AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.5, 0.5},
        // An outgoing slope of 2 at the first key: h10 * 2 + h01 at u = 0.5.
        {AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5, 0.75},
        // Slope 1 over a span of 2 is a straight line only if the tangents are scaled by the span.
        {AnimationCurve{{0, 0, 0, 1}, {2, 2, 1, 0}}, 1.0, 1.0},
        {AnimationCurve{{0, 0, 0, 1}, {2, 2, 1, 0}}, 0.5, 0.5},
        // Three keys: the middle segment on its own.
        {AnimationCurve{{0, 0, 0, 0}, {1, 10, 0, 0}, {3, 0, 0, 0}}, 2.0, 5.0},
        // Clamped outside the keys.
        {AnimationCurve{{1, 3, 0, 0}, {2, 5, 0, 0}}, -4, 3},
        {AnimationCurve{{1, 3, 0, 0}, {2, 5, 0, 0}}, 9, 5},
        // Keys given out of order are sorted.
        {AnimationCurve{{1, 1, 0, 0}, {0, 0, 0, 0}}, 0.5, 0.5},
        {AnimationCurve::Linear(0, 2, 4, 10), 1, 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-12) << "at " << c.time;
    }
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueAndKeysEdit) {
    const double inf = std::numeric_limits<double>::infinity();
    AnimationCurve stepped{{0, 1, 0, inf}, {1, 5, 0, 0}};
    EXPECT_EQ(stepped.Evaluate(0.99), 1);
    EXPECT_EQ(stepped.Evaluate(1), 5);

    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(3), 0);
    EXPECT_EQ(curve.AddKey(2, 4), 0);
    EXPECT_EQ(curve.Evaluate(-1), 4);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 8), 1); // same time replaces
    EXPECT_EQ(curve.length(), 2);
    EXPECT_NEAR(curve.Evaluate(1), 4, 1e-12);
    EXPECT_EQ(curve.Duration(), 2);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Evaluate(0), 8);
    EXPECT_THROW(curve.RemoveKey(5), ArgumentError);
}

} // namespace
