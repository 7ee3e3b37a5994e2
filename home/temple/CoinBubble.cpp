/*
 * The burst is a chain in which each step starts the next: the sensor calls OnEnter, an animation
 * event calls BreakOutBubble, the end of the hop calls FlyToUIMoney and the end of the flight
 * calls OnArrive, which credits the money and destroys the bubble. onBreak runs at the first step,
 * so whoever set it hears of the burst while the coin is still on its way.
 */
#include "home/temple/CoinBubble.h"

#include "core/data/NewPlayerData.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/BasicSensorEnter.h"
#include "framework/services/Engine.h"
#include "home/temple/CoinLightManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Statics.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
StaticReset reset("CoinBubble", [] {
    CoinBubble::OnCoinBubbleCollect.Clear();
    CoinBubble::speed = 10;
    CoinBubble::up = 1;
    CoinBubble::down = -0.4f;
    CoinBubble::upDownTime = 0.25f;
});
} // namespace

void CoinBubble::SetMoney(int value, std::function<void()> breakCallback) {
    money = value;
    onBreak = std::move(breakCallback);
}

void CoinBubble::Awake() {
    Zentrok::BasicSensorEnter::Setup(
        *this, [this](Zentrok::BasicSensorEnter&) { OnEnter(); }, 0);
    AnimationEvents::Register(*this, BreakOutEvent, [this] { BreakOutBubble(); });
    AnimationEvents::Register(*this, ResetCoinEvent, [this] { ResetCoin(); });
}

void CoinBubble::Start() {
    homeManager = Zentrok::Engine::GetService<HomeManager>();
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>()) {
        // The fade needs a transparent start. Its lambdas hold a bare sprite pointer, so the tween
        // is linked to the sprite's object.
        sprite->color = Color{1, 1, 1, 0};
        Tweens::ToAlpha([sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, 1, FadeInSeconds)
            .SetLink(&sprite->gameObject());
    }
    // Relative and endless: from its starting height the bubble sinks 0.2 in 3 s, rises back in
    // the next 3 s, and so on until OnEnter kills the tween.
    moveTween = Tweens::LocalMoveY(transform(), DriftHeight, DriftSeconds)
                    .SetRelative()
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(-1, LoopType::Yoyo);
}

void CoinBubble::OnEnter() {
    // A finger still over the bubble while it breaks must not count it twice.
    if (broken) {
        return;
    }
    broken = true;
    if (boxCollider) {
        boxCollider->SetEnabled(false);
    }
    moveTween.Kill();
    if (anim) {
        anim->Play(BreakClip, 0, 0);
    }
    if (onBreak) {
        onBreak();
    }
}

void CoinBubble::BreakOutBubble() {
    PlayClip(HopClip);
    if (!coin) {
        FlyToUIMoney();
        return;
    }
    Transform& c = *coin;
    // Unlike the drift, these heights are absolute local ones: the coin rises to 1, then drops to
    // -0.4, half a second in all with the default values.
    Tweens::Sequence()
        .Append(Tweens::LocalMoveY(c, up, upDownTime).SetEase(Ease::OutCubic))
        .Append(Tweens::LocalMoveY(c, down, upDownTime).SetEase(Ease::InCubic))
        .OnComplete([this] { FlyToUIMoney(); })
        .SetLink(&gameObject());
}

void CoinBubble::FlyToUIMoney() {
    if (!coin) {
        OnArrive();
        return;
    }
    Transform& c = *coin;
    Ref<const HomeUIManager> hud = homeManager ? homeManager->homeUIManager : nullptr;
    const Vector3 here = c.position();
    // With no counter to fly to, the coin's own place is the target.
    Vector3 end = hud != nullptr ? hud->MoneyPos() : here;
    end.z = here.z;
    // With a speed-based tween, speed is units per second: at 10, a path of 5 units takes half a
    // second.
    Tweens::Move(c, end, speed).SetSpeedBased().SetEase(Ease::OutSine).OnComplete([this] { OnArrive(); });
}

void CoinBubble::OnArrive() {
    PlayClip(LandClip);
    CoinLightManager::ShowCoinLight();
    NewPlayerData::MakeMoney(money);
    OnCoinBubbleCollect.Raise();
    Object::Destroy(&gameObject());
}

void CoinBubble::ResetCoin() {
    if (coin) {
        coin->localPosition = {};
    }
}

void CoinBubble::PlayClip(int index) {
    // An index past the clip list plays nothing: with a single clip the hop sounds and the landing
    // is silent.
    if (simpleAudioPlayer && index < static_cast<int>(simpleAudioPlayer->clips.size())) {
        simpleAudioPlayer->PlayClips(index);
    }
}
