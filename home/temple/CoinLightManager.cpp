/*
 * Flashes circulate between ShowCoinLight, which takes one from the pool and activates it, and
 * RecycleObject, which each flash calls through its callback when its clip ends. A routine trims
 * the pool to maxCount, first after 10 s and then every 5 s.
 */
#include "home/temple/CoinLightManager.h"

#include "home/temple/CoinLight.h"
#include "platform/core/Statics.h"

using namespace platform;

namespace {
StaticReset reset("CoinLightManager", [] { CoinLightManager::instance = nullptr; });
} // namespace

void CoinLightManager::Awake() {
    instance = this;
}

void CoinLightManager::Start() {
    // Flashes already in the pool at the start get their callback here; those made later get it in
    // ShowCoinLight. Without it a flash would never return to the pool.
    for (const Ref<CoinLight>& light : coinLights.items) {
        if (light) {
            light->SetUp([this](CoinLight& l) { RecycleObject(l); });
        }
    }
    StartRoutine(TrimRoutine());
}

Routine CoinLightManager::TrimRoutine() {
    co_await Seconds(FirstTrim);
    while (true) {
        ResetItemCount();
        co_await Seconds(TrimEvery);
    }
}

void CoinLightManager::ShowCoinLight() {
    // The scene is going: no flash to show.
    if (!instance || instance->gameObject().Destroying()) {
        return;
    }
    CoinLightManager& self = *instance;
    if (CoinLight* light = self.coinLights.Take(self.lightTemplate, self.transform(), [&self](CoinLight& made) {
            made.SetUp([&self](CoinLight& l) { self.RecycleObject(l); });
        })) {
        light->gameObject().SetActive(true);
    }
}

void CoinLightManager::RecycleObject(CoinLight& light) {
    coinLights.Return(light);
}

void CoinLightManager::ResetItemCount() {
    coinLights.Trim(maxCount);
}
