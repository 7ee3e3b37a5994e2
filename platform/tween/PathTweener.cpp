#include "platform/tween/PathTweener.h"

#include <cmath>

namespace platform::detail {

PathTweener::PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         std::vector<Vector3> points, PathType type, double seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), points_(std::move(points)), type_(type),
      path_(Vector3::zero(), points_, type_) {
    duration = seconds;
}

void PathTweener::Startup() {
    const Vector3 start = getter_();
    std::vector<Vector3> points = points_;
    if (relative) {
        for (Vector3& p : points) {
            p += start;
        }
    }
    path_ = TweenPath(start, points, type_);
}

void PathTweener::Render(double eased, double, int, SeekMode) {
    Vector3 value = path_.PointAt(eased);
    if (snapping) {
        value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    }
    setter_(value);
}

} // namespace platform::detail
