#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double Pi = std::numbers::pi;

double OutBounce(double t) {
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}

// The decaying sine shared by the elastic eases. Amplitude below 1 is meaningless for the formula:
// it counts as 1, and the phase shift is then a quarter period.
struct Elastic {
    double amplitude, period, shift;
    Elastic(double a, double p) : amplitude(a < 1 ? 1 : a), period(p) {
        shift = a <= 1 ? p / 4 : p / (2 * Pi) * std::asin(1 / a);
    }
    double Wave(double t, double exponent) const {
        return amplitude * std::pow(2, exponent) * std::sin((t - shift) * (2 * Pi) / period);
    }
};

double InElastic(double t, double amplitude, double period) {
    const Elastic e(amplitude, period > 0 ? period : 0.3);
    t -= 1;
    return -e.Wave(t, 10 * t);
}

double OutElastic(double t, double amplitude, double period) {
    const Elastic e(amplitude, period > 0 ? period : 0.3);
    return e.Wave(t, -10 * t) + 1;
}

double InOutElastic(double t, double amplitude, double period) {
    const Elastic e(amplitude, period > 0 ? period : 0.3 * 1.5);
    t = t * 2 - 1;
    return t < 0 ? -0.5 * e.Wave(t, 10 * t) : 0.5 * e.Wave(t, -10 * t) + 1;
}

} // namespace

double Easing::Evaluate(Ease ease, double t) {
    switch (ease) {
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Evaluate(ease, t, 1, 0);
    default:
        return Evaluate(ease, t, DefaultOvershoot, 0);
    }
}

double Easing::Evaluate(Ease ease, double t, double overshoot, double period) {
    const double s = overshoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -0.5 * (std::cos(Pi * t) - 1);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2);
    case Ease::InOutQuad:
        return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return std::pow(t - 1, 3) + 1;
    case Ease::InOutCubic:
        return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart:
        return std::pow(t, 4);
    case Ease::OutQuart:
        return 1 - std::pow(t - 1, 4);
    case Ease::InOutQuart:
        return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
    case Ease::InQuint:
        return std::pow(t, 5);
    case Ease::OutQuint:
        return std::pow(t - 1, 5) + 1;
    case Ease::InOutQuint:
        return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    case Ease::InExpo:
        return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Ease::OutExpo:
        return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0 || t >= 1) {
            return t <= 0 ? 0 : 1;
        }
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : 1 - std::pow(2, -20 * t + 10) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        if (t <= 0 || t >= 1) {
            return t <= 0 ? 0 : 1;
        }
        return ease == Ease::InElastic    ? InElastic(t, overshoot, period)
               : ease == Ease::OutElastic ? OutElastic(t, overshoot, period)
                                          : InOutElastic(t, overshoot, period);
    case Ease::InBack:
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
        return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1;
    case Ease::InOutBack: {
        const double s2 = s * 1.525;
        return t < 0.5 ? (std::pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2)) / 2
                       : (std::pow(2 * t - 2, 2) * ((s2 + 1) * (2 * t - 2) + s2) + 2) / 2;
    }
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5 ? InBounce(t * 2) * 0.5 : OutBounce(t * 2 - 1) * 0.5 + 0.5;
    }
    return t;
}

const char* Easing::Name(Ease ease) {
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::InSine:
        return "InSine";
    case Ease::OutSine:
        return "OutSine";
    case Ease::InOutSine:
        return "InOutSine";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::InQuart:
        return "InQuart";
    case Ease::OutQuart:
        return "OutQuart";
    case Ease::InOutQuart:
        return "InOutQuart";
    case Ease::InQuint:
        return "InQuint";
    case Ease::OutQuint:
        return "OutQuint";
    case Ease::InOutQuint:
        return "InOutQuint";
    case Ease::InExpo:
        return "InExpo";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::InCirc:
        return "InCirc";
    case Ease::OutCirc:
        return "OutCirc";
    case Ease::InOutCirc:
        return "InOutCirc";
    case Ease::InElastic:
        return "InElastic";
    case Ease::OutElastic:
        return "OutElastic";
    case Ease::InOutElastic:
        return "InOutElastic";
    case Ease::InBack:
        return "InBack";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutBack:
        return "InOutBack";
    case Ease::InBounce:
        return "InBounce";
    case Ease::OutBounce:
        return "OutBounce";
    case Ease::InOutBounce:
        return "InOutBounce";
    }
    return "Unknown";
}

} // namespace platform
