/*
 * Boots a host into the Home scene and builds up the load in steps that depend on each other.
 * EnterNewGame comes first, because everything after it works on the HomeManager that the engine
 * hands out. FillToTheFullest then raises the believer limit, spawns, waits for the count,
 * launches the coins and only then tops up the tweens, so that those already running are counted.
 * Pressing believers is left to the caller, which has to repeat it as the run goes on.
 */
#include "bench/HomeGround.h"

#include "core/data/NewPlayerData.h"
#include "framework/services/Engine.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/Coin.h"
#include "home/temple/CoinGroup.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

#include <vector>

using namespace platform;

namespace bench_support {

void EnterNewGame(Host& host) {
    host.Boot();
    NewPlayerData::FirstInGame();
    SceneManager::LoadSceneNow("Home");
    host.RunFor(3);
}

BelieverManager& Manager() {
    return *Zentrok::Engine::GetService<HomeManager>()->believerManager;
}

void ThirtyCoinsInFlight(Host& host) {
    // Static and so shared by every coin: it stays stretched until all six groups have been sent
    // off, then is set to a literal 0.3, not to the value found on entry.
    Coin::duration = 1e6f;
    std::vector<Ref<CoinGroup>> groups;
    for (int i = 0; i < 6; ++i) {
        GameObject* group = Instantiate(Resources::Load<Prefab>("Prefab/Coin/CoinGroup"));
        // The groups stand one unit apart, from x = -3 for the first to x = 2 for the sixth.
        group->transform().SetPosition({-3.0f + static_cast<float>(i), -4, 0});
        group->GetComponent<CoinGroup>()->SetUp(20);
        groups.emplace_back(group->GetComponent<CoinGroup>());
    }
    // Landed coins take the swipe; the ones still jumping would ignore it.
    host.RunFor(0.6);
    for (const Ref<CoinGroup>& group : groups) {
        group->AllFlyToUI();
    }
    Coin::duration = 0.3f;
}

void PressWhenTheQueueRunsDry(HomeManager& hub) {
    if (hub.hittingSchedule->HasBeliever()) {
        return;
    }
    for (const auto& child : hub.charactersTrans->Children()) {
        auto* believer = child->GetComponent<Believer>();
        // The null test must come first, as the later terms read through the pointer. One press is
        // enough per call, and returning at once means the child list is not walked any further
        // after it.
        if (believer != nullptr && child->activeSelf() && !child->Destroying() && !believer->IsWaitingForHit() &&
            believer->state != nullptr) {
            believer->OnTouchBeliever();
            return;
        }
    }
}

void RefillTheGround(BelieverManager& manager) {
    if (manager.BelieverCount() < FullGround) {
        manager.spawner->recoverFlag = false;
        manager.SpawnImmdiate();
    }
}

std::string FillToTheFullest(Host& host) {
    constexpr int Tweens = 100;
    EnterNewGame(host);
    HomeManager& hub = *Zentrok::Engine::GetService<HomeManager>();
    BelieverManager& manager = Manager();
    // The extra makes up the difference to 24: a maximum of 16 gives 8. It has to be set before
    // the refill, which spawns against the raised limit.
    manager.spawner->SetExtraBelieverCount(FullGround - manager.spawner->MaxBelieverCount());
    RefillTheGround(manager);
    if (!host.RunUntil([&] { return manager.BelieverCount() >= FullGround; }, 10)) {
        return "the ground did not fill to 24";
    }
    ThirtyCoinsInFlight(host);
    // Looping fades on the HUD's graphics, as its panels and marks run them.
    std::vector<Graphic*> graphics = hub.uiTrans->gameObject().GetComponentsInChildren<Graphic>();
    // Graphics are reused in turn: with 40 of them, i = 45 takes graphics[5] and a duration of
    // 1.45. The empty test also keeps the modulo from dividing by zero.
    for (std::size_t i = 0; TweenManager::ActiveCount() < Tweens && !graphics.empty(); ++i) {
        Graphic* graphic = graphics[i % graphics.size()];
        Tweens::ToAlpha([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, 0.5f,
                        1 + 0.01 * static_cast<double>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetLink(&graphic->gameObject());
    }
    return {};
}

} // namespace bench_support
