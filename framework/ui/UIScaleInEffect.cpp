/*
 * Snaps the graphic to the uniform start scale at once, then returns a delayed tween to its
 * resting scale, so it waits shrunken.
 */
#include "framework/ui/UIScaleInEffect.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace Zentrok {

Tween UIScaleInEffect::EnterOne(Graphic& graphic, const RestPose& rest, double start) {
    Transform& t = graphic.transform();
    t.localScale = Vector3::one() * fromScale;
    return Tweens::Scale(t, rest.localScale, duration).SetDelay(start).SetEase(ease);
}

} // namespace Zentrok
