/*
 * The clip's end event calls the recycle callback, and without one nothing happens.
 */
#include "home/temple/CoinLight.h"

#include "platform/anim/AnimationEvents.h"

void CoinLight::Awake() {
    platform::AnimationEvents::Register(*this, EndEvent, [this] { AnimationEventHandler(); });
}

void CoinLight::AnimationEventHandler() {
    if (recycle) {
        recycle(*this);
    }
}
