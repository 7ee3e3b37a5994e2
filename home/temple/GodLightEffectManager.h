#pragma once
// GodLightEffectManager: the pool of god's lights of the current home scene; a light shows where the
// pool lies whenever a believer dies at the god's spot.

#include "framework/objects/PoolManager.h"
#include "platform/scene/Ref.h"

class GodLightEffectManager final : public Zentrok::PoolManager {
public:
    static constexpr const char* ClassName = "GodLightEffectManager";

    static inline platform::Ref<GodLightEffectManager> instance;

    // Shows an idle light (a new one when none is idle); nothing without a manager in the scene.
    static void ShowEffect();
    void OnAwake() override;
};
