/*
 * Awake ties the animation event to Destory, which destroys the whole game object and not just
 * this component.
 */
#include "framework/objects/DestorySelf.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/scene/GameObject.h"

namespace Zentrok {

void DestorySelf::Awake() {
    platform::AnimationEvents::Register(*this, DestoryEvent, [this] { Destory(); });
}

void DestorySelf::Destory() {
    platform::Object::Destroy(&gameObject());
}

} // namespace Zentrok
