#pragma once
// Coin: one coin of a dead believer's group. It jumps out of the spot where the believer died, rests,
// and on its group's send flies along a curve to the HUD's money counter, where it flashes the counter.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
}
namespace Zentrok {
class OrderInLayerCompute;
class SimpleAudioPlayer;
} // namespace Zentrok

class Coin final : public platform::Component {
public:
    static constexpr const char* ClassName = "Coin";
    static constexpr float MinAnimatorSpeed = 0.8f;
    static constexpr float MaxAnimatorSpeed = 1.2f;
    static constexpr double RemoveAfterArrival = 0.5;
    static constexpr int DropClip = 0;
    static constexpr int ArrivalClip = 1;

    platform::Ref<Zentrok::OrderInLayerCompute> orderComputer;
    platform::Ref<platform::SpriteRenderer> sprite;
    // Clip 0: the drop; clip 1: the arrival.
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    static inline float duration = 0.3f;
    static inline float minPower = 0.8f;
    static inline float maxPower = 1.0f;
    static inline float minTime = 0.35f;
    static inline float maxTime = 0.55f;

    // Still jumping out: the group cannot send its coins yet.
    bool IsExpo() const { return isExpo; }
    // Sent and not arrived yet.
    bool IsFlying() const { return isFlying; }
    // The jump out to expoPos plus a random offset of the believer manager's coin box.
    void Expo(platform::Vector3 expoPos);
    // The flight to the money counter after delayTime; OnArrived when it lands.
    void FlyToUI(float delayTime);
    void OnDestroy() override;

    // The coin reached the money counter.
    platform::Event<> OnArrived;
    // The coin went while on its way: it never arrives.
    platform::Event<> OnLostOnTheWay;

private:
    void PlayClip(int index);

    bool isExpo = true;
    bool isFlying = false;
};
