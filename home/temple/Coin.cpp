/*
 * Moves one coin by two tweens, the jump out and the flight to the counter. isExpo starts true and
 * clears when the jump completes; isFlying spans the flight, which ends in either OnArrived or
 * OnLostOnTheWay.
 */
#include "home/temple/Coin.h"

#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/services/Engine.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/CoinLightManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void Coin::Expo(Vector3 expoPos) {
    isExpo = true;
    if (auto* animator = GetComponent<Animator>()) {
        animator->speed = Random::Range(MinAnimatorSpeed, MaxAnimatorSpeed);
    }
    const double d = Random::Range(minTime, maxTime);
    // The drop sound comes halfway through the jump: a jump of 0.5 s sounds at 0.25 s.
    Tweens::DelayedCall(
        d * 0.5, [this] { PlayClip(DropClip); }, false)
        .SetLink(&gameObject());
    Vector3 offset;
    if (auto* hub = Zentrok::Engine::GetService<HomeManager>(); hub != nullptr && hub->believerManager != nullptr) {
        offset = hub->believerManager->GetCoinPos();
    }
    const float power = Random::Range(minPower, maxPower);
    Tweens::Jump(transform(), expoPos + offset, power, 1, d).SetEase(Ease::OutBounce).OnComplete([this] {
        isExpo = false;
    });
}

void Coin::FlyToUI(float delayTime) {
    auto* hub = Zentrok::Engine::GetService<HomeManager>();
    Ref<const HomeUIManager> hud = hub != nullptr ? hub->homeUIManager : nullptr;
    const float z = transform().position().z;
    // HUD points take the coin's own z, so the flight stays at its depth.
    auto atDepth = [z](Vector3 p) { return Vector3{p.x, p.y, z}; };
    // Without a HUD the coin lands where it lies.
    const Vector3 here = transform().position();
    const Vector3 in = hud != nullptr ? atDepth(hud->CoinInPoint()) : here;
    const Vector3 out = hud != nullptr ? atDepth(hud->CoinOutPoint()) : here;
    const Vector3 end = hud != nullptr ? atDepth(hud->MoneyPos()) : here;
    // Set before the delay has passed, so a coin destroyed while still waiting also reports itself
    // lost.
    isFlying = true;
    Tweens::Path(transform(), {in, out, end}, duration, PathType::CubicBezier)
        .SetEase(Ease::Linear)
        .SetDelay(delayTime)
        .OnComplete([this] {
            // Cleared before the delayed removal; otherwise OnDestroy would report an arrived coin
            // as lost too.
            isFlying = false;
            OnArrived.Raise();
            PlayClip(ArrivalClip);
            CoinLightManager::ShowCoinLight();
            Object::Destroy(&gameObject(), RemoveAfterArrival);
        });
}

void Coin::OnDestroy() {
    if (isFlying) {
        isFlying = false;
        OnLostOnTheWay.Raise();
    }
}

void Coin::PlayClip(int index) {
    // An index past the clip list stays silent: with one clip, the drop sounds and the arrival
    // does not.
    if (simpleAudioPlayer && index < static_cast<int>(simpleAudioPlayer->clips.size())) {
        simpleAudioPlayer->PlayClips(index);
    }
}
