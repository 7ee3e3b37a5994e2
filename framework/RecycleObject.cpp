#include "framework/RecycleObject.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace Zentrok {

void RecycleObject::Awake() {
    platform::AnimationEvents::Register(*this, EndOfAnimationEvent, [this] { EndOfAnimation(); });
}

void RecycleObject::EndOfAnimation() {
    if (!recycle) {
        throw platform::NullReferenceError("RecycleObject '" + gameObject().name +
                                           "' ended its animation before SetUp");
    }
    recycle(*this);
}

} // namespace Zentrok
