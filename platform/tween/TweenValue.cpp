#include "platform/tween/TweenValue.h"

#include <algorithm>

namespace platform::detail {

namespace {
double Dot(const Quaternion& a, const Quaternion& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z +
           static_cast<double>(a.w) * b.w;
}
} // namespace

Quaternion Slerp(const Quaternion& a, const Quaternion& b, double t) {
    Quaternion to = b;
    double cosHalf = Dot(a, b);
    // q and -q are the same rotation: take the shorter way round.
    if (cosHalf < 0) {
        to = {-b.x, -b.y, -b.z, -b.w};
        cosHalf = -cosHalf;
    }
    double wa, wb;
    if (cosHalf > 0.9999) {
        wa = 1 - t;
        wb = t;
    } else {
        const double half = std::acos(std::min(1.0, cosHalf));
        const double sinHalf = std::sin(half);
        wa = std::sin((1 - t) * half) / sinHalf;
        wb = std::sin(t * half) / sinHalf;
    }
    Quaternion q{static_cast<float>(wa * a.x + wb * to.x), static_cast<float>(wa * a.y + wb * to.y),
                 static_cast<float>(wa * a.z + wb * to.z), static_cast<float>(wa * a.w + wb * to.w)};
    const double norm = std::sqrt(Dot(q, q));
    if (norm > 0) {
        q = {static_cast<float>(q.x / norm), static_cast<float>(q.y / norm), static_cast<float>(q.z / norm),
             static_cast<float>(q.w / norm)};
    }
    return q;
}

double AngleBetween(const Quaternion& a, const Quaternion& b) {
    const double d = std::min(1.0, std::fabs(Dot(a, b)));
    return 2 * std::acos(d) * 180.0 / 3.14159265358979323846;
}

} // namespace platform::detail
