/*
 * Places the graphic at its offset at once and returns only the move tween; the optional fade runs
 * alongside with the same start delay.
 */
#include "framework/ui/UISlideInEffect.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace Zentrok {

Tween UISlideInEffect::EnterOne(Graphic& graphic, const RestPose& rest, double start) {
    Transform& t = graphic.transform();
    t.localPosition = rest.localPosition + offset;
    Tween move = Tweens::LocalMove(t, rest.localPosition, duration).SetDelay(start).SetEase(ease);
    if (fadeIn) {
        FadeIn(rest, start);
    }
    return move;
}

} // namespace Zentrok
