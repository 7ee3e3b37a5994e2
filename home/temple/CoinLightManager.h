#pragma once
// CoinLightManager: the pool of coin-arrival flashes at the money counter. Coins, coin bubbles and quest
// awards call ShowCoinLight when their coin lands; it must only be used while a home scene is loaded.

#include "home/temple/IdlePool.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

class CoinLight;

class CoinLightManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "CoinLightManager";
    static constexpr double FirstTrim = 10;
    static constexpr double TrimEvery = 5;

    static inline platform::Ref<CoinLightManager> instance;
    IdlePool<CoinLight> coinLights;
    std::shared_ptr<platform::Prefab> lightTemplate;
    int maxCount = 30;

    // The first idle flash plays (a new one when none is idle).
    static void ShowCoinLight();
    void RecycleObject(CoinLight& light);
    void ResetItemCount();

    void Awake() override;
    void Start() override;

private:
    platform::Routine TrimRoutine();
};
