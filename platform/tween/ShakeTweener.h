#pragma once
// ShakeTweener: shakes and punches. At start it takes the current value as the rest point and a list
// of offsets (first and last zero) from a generator, then runs through them in equal steps.
// Internal to platform/tween.

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace platform::detail {

class ShakeTweener : public TweenCore {
public:
    using Generator = std::function<std::vector<Vector3>()>;

    ShakeTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double seconds,
                 Generator generator);
    const char* KindName() const override { return "shake"; }

    // Random swings (from platform::Random) `vibrato` times a second, each turned away from the last
    // by 180 degrees give or take `randomness`; fadeOut shrinks them towards the end.
    static std::vector<Vector3> ShakeOffsets(double seconds, Vector3 strength, int vibrato, float randomness,
                                             bool fadeOut);
    // Swings along `punch` and back, `vibrato` times a second, dying away; elasticity 0 never swings
    // past the rest point, 1 swings as far back as forth.
    static std::vector<Vector3> PunchOffsets(double seconds, Vector3 punch, int vibrato, float elasticity);

protected:
    void Startup() override;
    void Render(double eased, double t, int cycle, SeekMode mode) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Generator generator_;
    Vector3 origin_;
    std::vector<Vector3> offsets_;
};

} // namespace platform::detail
