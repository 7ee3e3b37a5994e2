#pragma once
// CoinBubble: one bubble in the sky of the home scene, holding a coin. It fades in and drifts up and
// down; a finger pressing on it or sliding over it bursts it: the coin hops out, flies to the money
// counter and credits the bubble's money there.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace platform {
class Animator;
class BoxCollider2D;
class Transform;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class HomeManager;

class CoinBubble final : public platform::Component {
public:
    static constexpr const char* ClassName = "CoinBubble";
    static constexpr const char* BreakClip = "Break";
    static constexpr const char* BreakOutEvent = "BreakOutBubble";
    static constexpr const char* ResetCoinEvent = "ResetCoin";
    static constexpr double FadeInSeconds = 0.5;
    static constexpr float DriftHeight = -0.2f;
    static constexpr double DriftSeconds = 3;
    static constexpr int HopClip = 0;
    static constexpr int LandClip = 1;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::Transform> coin;
    platform::Ref<platform::Animator> anim;
    int money = 0;
    platform::Ref<platform::BoxCollider2D> boxCollider;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    platform::Tween moveTween;
    std::function<void()> onBreak;

    static inline float speed = 10;
    static inline float up = 1;
    static inline float down = -0.4f;
    static inline float upDownTime = 0.25f;

    // A bubble's money was credited.
    static inline platform::Event<> OnCoinBubbleCollect;

    void SetMoney(int value, std::function<void()> breakCallback);

    // The burst sensor and the clip events.
    void Awake() override;
    // Fades in and starts drifting.
    void Start() override;

    void OnEnter();
    void BreakOutBubble();
    void FlyToUIMoney();
    void ResetCoin();

    // Burst and on its way to the counter.
    bool IsBroken() const { return broken; }

private:
    void PlayClip(int index);
    void OnArrive();

    bool broken = false;
};
