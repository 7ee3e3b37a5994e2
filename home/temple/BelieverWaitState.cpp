#include "home/temple/BelieverWaitState.h"

#include "home/temple/Believer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void BelieverWaitState::OnEnter(Believer& believer) {
    believer.Scared();
    Transform& t = believer.transform();
    // The sign of x is the facing: the squash keeps it.
    const float x = t.localScale.x;
    t.localScale = {SquashX * x, SquashY, 1};
    Tweens::Scale(t, Vector3{TrembleX * SquashX * x, TrembleY, 1}, TrembleLeg)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}
