/*
 * Awake ties the animation event to Inactive, which switches off the whole game object, not this
 * component alone.
 */
#include "framework/objects/InactiveSelf.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/scene/GameObject.h"

namespace Zentrok {

void InactiveSelf::Awake() {
    platform::AnimationEvents::Register(*this, InactiveEvent, [this] { Inactive(); });
}

void InactiveSelf::Inactive() {
    gameObject().SetActive(false);
}

} // namespace Zentrok
