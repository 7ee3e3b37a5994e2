#pragma once
// PathTweener: moves along a TweenPath from the value the tween starts at; with SetRelative the
// points are offsets from that start. The value is reached through an accessor, as in ValueTweener.
// Internal to platform/tween.

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/ValueTweener.h"

#include <cmath>
#include <utility>
#include <vector>

namespace platform::detail {

template <typename Access = FunctionAccess<Vector3>> class PathTweener : public TweenCore {
public:
    PathTweener(Access access, std::vector<Vector3> points, PathType type, double seconds)
        : access_(std::move(access)), points_(std::move(points)), type_(type) {
        // The path itself is built when the tween starts, from the value it starts at.
        TweenPath::Check(points_, type_);
        duration = seconds;
    }
    const char* KindName() const override { return "path"; }

protected:
    void Startup() override {
        const Vector3 start = access_.Get();
        std::vector<Vector3> points = points_;
        if (relative) {
            for (Vector3& p : points) {
                p += start;
            }
        }
        path_ = TweenPath(start, points, type_);
    }

    double Distance() const override { return path_.Length(); }

    void Render(double eased, double, int, SeekMode) override {
        Vector3 value = path_.PointAt(eased);
        if (snapping) {
            value = {std::round(value.x), std::round(value.y), std::round(value.z)};
        }
        access_.Set(value);
    }

private:
    Access access_;
    std::vector<Vector3> points_;
    PathType type_;
    TweenPath path_;
};

} // namespace platform::detail
