#pragma once
// PathTweener: moves along a TweenPath from the value the tween starts at; with SetRelative the
// points are offsets from that start. Internal to platform/tween.

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPath.h"

#include <functional>
#include <vector>

namespace platform::detail {

class PathTweener : public TweenCore {
public:
    PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> points,
                PathType type, double seconds);
    const char* KindName() const override { return "path"; }

protected:
    void Startup() override;
    double Distance() const override { return path_.Length(); }
    void Render(double eased, double t, int cycle, SeekMode mode) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> points_;
    PathType type_;
    TweenPath path_;
};

} // namespace platform::detail
