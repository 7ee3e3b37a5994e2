/*
 * Keeps the scene's pool reachable through a static reference that OnAwake sets, ShowEffect tests
 * and the registered reset empties.
 */
#include "home/temple/GodLightEffectManager.h"

#include "platform/core/Statics.h"

namespace {
platform::StaticReset reset("GodLightEffectManager", [] { GodLightEffectManager::instance = {}; });
} // namespace

void GodLightEffectManager::OnAwake() {
    instance = this;
}

void GodLightEffectManager::ShowEffect() {
    if (instance) {
        instance->Take();
    }
}
