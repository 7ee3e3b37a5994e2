#pragma once
// JumpTweener: moves to an end point with the tween's ease while hopping `jumps` parabolic arcs of
// height `power` on the y axis, spread evenly over the (unwarped) time. Internal to platform/tween.

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"

#include <functional>

namespace platform::detail {

class JumpTweener : public TweenCore {
public:
    JumpTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
                int jumps, double seconds);
    const char* KindName() const override { return "jump"; }

protected:
    void Startup() override;
    double Distance() const override { return (end_ - start_).magnitude(); }
    void Render(double eased, double t, int cycle, SeekMode mode) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
};

} // namespace platform::detail
