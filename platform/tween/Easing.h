#pragma once
// Easing: the Penner ease set over normalised time, in double precision.

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    static constexpr double DefaultOvershoot = 1.70158;

    // Eased value of t in [0, 1] by the standard equations (back overshoot 1.70158, elastic amplitude 1).
    static double Evaluate(Ease ease, double t);
    // With a back overshoot, or an elastic amplitude (below 1 counts as 1) and period (0: the standard one).
    static double Evaluate(Ease ease, double t, double overshootOrAmplitude, double period = 0);
    static const char* Name(Ease ease);
};

} // namespace platform
