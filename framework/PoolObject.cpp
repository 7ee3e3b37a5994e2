#include "framework/PoolObject.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"

namespace Zentrok {

void PoolObject::Awake() {
    platform::AnimationEvents::Register(*this, EndOfAnimationEvent, [this] { EndOfAnimation(); });
}

void PoolObject::EndOfAnimation() {
    if (!recycle) {
        throw platform::NullReferenceError("PoolObject '" + gameObject().name + "' ended its animation before SetUp");
    }
    recycle(*this);
}

} // namespace Zentrok
