#pragma once
// Believer: one figure on the temple ground. It wanders and idles, follows the god's call to the god's
// spot, and, once pressed, waits for the bunny's strike and dies. Its key (the kind's key in the
// believer table) is its object's name.

#include "core/data/PimoPosAndDir.h"
#include "home/temple/State.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Animator;
class BoxCollider2D;
class Material;
class Transform;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class HomeManager;

class Believer : public platform::Component {
public:
    static constexpr const char* ClassName = "Believer";
    static constexpr const char* LogNotQueued = "信眾沒有被加進駐列";
    static constexpr float DefaultSpeed = 1.5f;
    static constexpr int MaxLevelMoneyFactor = 3;
    static constexpr int AutoSpawnMoneyFactor = 3;
    static constexpr int MoneyFactorLevel = 40;
    static constexpr double WhiteFlashSeconds = 0.15;
    static constexpr float HitSquashY = 0.5f;
    static constexpr float HitTiltDegrees = -15;
    static constexpr double HitDelay = 0.08;
    static constexpr double HitRecoverSeconds = 0.7;
    static constexpr int PressSensorId = 0;

    // Fetches the hub from the service registry.
    Believer();
    ~Believer() override;

    platform::Ref<HomeManager> homeManager;
    static inline platform::Event<std::string> OnBelieverDie;
    std::unique_ptr<State> normalState;
    std::unique_ptr<State> suicideState;
    std::unique_ptr<State> waitState;
    platform::AnimationCurve curve;
    float speed = DefaultSpeed;
    platform::Ref<platform::BoxCollider2D> myCollider;
    std::shared_ptr<platform::Prefab> smoke;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Transform> hitPoint;
    platform::Vector3 movePos;
    std::shared_ptr<platform::Material> whiteMat;
    float kbDist = 0;
    int money = 0;
    std::shared_ptr<platform::Prefab> coinGroupTemplate;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    State* state = nullptr;
    platform::Tween moveTween;
    float kbTime = 0.5f;
    // Follows the god's call.
    bool IsSuicide = false;

    platform::Transform* HitPoint() const { return hitPoint.Get(); }
    virtual ::Dir Dir() const { return faceDir; }
    bool IsWaitingForHit() const { return isWaitingForHit; }
    bool IsMoving() const { return isMoving; }
    // The key: the kind's key in the believer table.
    const std::string& Key() const;

    // Money of its coins: m, three times from level 40, three times again during the bunny's call.
    void SetMoney(int m);
    // The press: into the bunny's queue, unless the queue refuses it.
    void OnTouchBeliever();
    // Walks to movePos, then calls onComplete; a new walk drops the running one without completing it.
    void Move(std::function<void()> onComplete = {});
    void Idle();
    void Scared();
    virtual void PlayAni(const std::string& aniName);
    // Turns toward a direction of travel; no horizontal part keeps the facing.
    virtual void CheckFaceDir(platform::Vector3 moveDir);
    // The bunny's strike: flash, squash, knock-back, then death.
    void OnHit();
    void OnDie();
    void OnSuicideChange(bool sw);

    void Start() override;
    void Update() override;

protected:
    ::Dir faceDir = ::Dir::left;

private:
    platform::Routine WhiteFlash();

    bool isWaitingForHit = false;
    bool isMoving = false;
    bool isDead = false;
    platform::ScopedConnection suicideSwitch;
};
