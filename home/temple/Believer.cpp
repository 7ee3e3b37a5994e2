/*
 * Runs one believer as a small state machine: Start builds three states and enters the normal one,
 * and Update lets the current state name its successor before ticking it. Outside events mostly
 * set flags, such as IsSuicide from the god's call and isWaitingForHit from a press, which the
 * states read to decide. A walk is one tween in moveTween, and isMoving tells the states when it
 * has ended. A strike plays its effects and ends in OnDie, which takes the key off the manager's
 * register and leaves smoke and coins behind.
 */
#include "home/temple/Believer.h"

#include "core/data/NewPlayerData.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/BasicSensorDown.h"
#include "framework/services/Engine.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverNormalState.h"
#include "home/temple/BelieverSuicideState.h"
#include "home/temple/BelieverWaitState.h"
#include "home/temple/CoinGroup.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
StaticReset reset("Believer", [] { Believer::OnBelieverDie.Clear(); });
} // namespace

Believer::Believer() : homeManager(Zentrok::Engine::GetService<HomeManager>()) {}

Believer::~Believer() = default;

const std::string& Believer::Key() const {
    return gameObject().name;
}

void Believer::SetMoney(int m) {
    money = m;
    // The factors multiply: 10 becomes 30 from level 40, and 90 if the bunny's call also runs. The
    // call is read once, here, so a believer keeps its amount when the call ends.
    if (NewPlayerData::Level() >= MoneyFactorLevel) {
        money *= MaxLevelMoneyFactor;
    }
    if (homeManager && homeManager->believerManager != nullptr && homeManager->believerManager->IsAutoSpawn()) {
        money *= AutoSpawnMoneyFactor;
    }
}

void Believer::Start() {
    normalState = std::make_unique<BelieverNormalState>();
    suicideState = std::make_unique<BelieverSuicideState>();
    waitState = std::make_unique<BelieverWaitState>();
    // The handler captures this; the connection is a member, so the subscription ends with the
    // believer.
    suicideSwitch = BelieverManager::OnAutoSuicideSwitch.Subscribe([this](bool sw) { OnSuicideChange(sw); });
    // Shown in the frame a god's call started, it missed the switch: it follows the call all the same.
    if (homeManager && homeManager->believerManager != nullptr && homeManager->believerManager->IsAutoSuicide()) {
        IsSuicide = true;
    }
    Zentrok::BasicSensorDown::Setup(
        *this, [this](Zentrok::BasicSensorDown&) { OnTouchBeliever(); }, PressSensorId);
    state = normalState.get();
    state->OnEnter(*this);
}

void Believer::Update() {
    if (state == nullptr) {
        return;
    }
    // At most one change of state happens in a frame, and the new state gets its OnUpdate in the
    // same frame as its OnEnter.
    if (State* next = state->CheckState(*this)) {
        state->OnExit(*this);
        state = next;
        next->OnEnter(*this);
    }
    state->OnUpdate(*this);
}

void Believer::OnSuicideChange(bool sw) {
    IsSuicide = sw;
}

void Believer::OnTouchBeliever() {
    // Off first, so that a second press on the same believer never reaches the queue.
    myCollider->SetEnabled(false);
    HittingSchedule& queue = *homeManager->hittingSchedule;
    queue.AddSchedule(*this);
    // AddSchedule gives no result to test, so the queue itself is asked. On a refusal the collider
    // comes back on, or the believer could never be pressed again.
    if (!queue.IsContain(*this)) {
        myCollider->SetEnabled(true);
        Log::Warning(std::string(LogNotQueued) + " (" + gameObject().transform().Path() + ")");
        return;
    }
    moveTween.Kill(false);
    isWaitingForHit = true;
}

void Believer::Move(std::function<void()> onComplete) {
    moveTween.Kill(false);
    isMoving = true;
    const Vector3 from = transform().position();
    CheckFaceDir(movePos - from);
    PlayAni("Walk");
    // A distance of 3 at speed 1.5 takes 2 seconds. A speed of 0 or less gives duration 0 instead
    // of a division by zero.
    const double duration = speed > 0 ? Vector3::Distance(from, movePos) / speed : 0;
    moveTween = Tweens::Move(transform(), movePos, duration);
    // An empty curve would hold the believer at its start.
    if (curve.keys().empty()) {
        moveTween.SetEase(Ease::Linear);
    } else {
        moveTween.SetEase(curve);
    }
    moveTween.OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that a callback that starts another Move leaves isMoving
        // true for the new walk.
        isMoving = false;
        if (onComplete) {
            onComplete();
        }
    });
}

void Believer::Idle() {
    PlayAni("Idle");
}

void Believer::Scared() {
    PlayAni("Scared");
}

void Believer::PlayAni(const std::string& aniName) {
    if (anim) {
        anim->Play(aniName);
    }
}

void Believer::CheckFaceDir(Vector3 moveDir) {
    if (moveDir.x > 0) {
        faceDir = ::Dir::right;
    } else if (moveDir.x < 0) {
        faceDir = ::Dir::left;
    } else {
        return;
    }
    // The facing's number is the x scale, which mirrors the figure. The y and z scales return to 1
    // here as well.
    transform().localScale = {static_cast<float>(faceDir), 1, 1};
}

void Believer::OnHit() {
    PlayAni("OnHit");
    // Tweens on this transform end before the knock-back starts, or a running walk would fight it
    // over the position.
    Tweens::Kill(&transform());
    StartRoutine(WhiteFlash());
    Transform& t = transform();
    // The x scale is kept because it carries the facing.
    t.localScale = {t.localScale.x, HitSquashY, 1};
    if (t.childCount() > 0) {
        t.GetChild(0)->SetLocalEulerAngles({0, 0, HitTiltDegrees});
    }
    // A believer facing left (1) is thrown toward +x.
    const float knockTo = t.position().x + kbDist * static_cast<float>(Dir());
    // After 0.08 seconds the stretch back and the knock-back run side by side. Death follows when
    // the longer one ends: with kbTime 0.5 that is the stretch, at 0.08 + 0.7 = 0.78 seconds. The
    // link ties the sequence to the object, so OnDie is not called on a destroyed believer.
    Tweens::Sequence()
        .AppendInterval(HitDelay)
        .Append(Tweens::ScaleY(t, 1, HitRecoverSeconds).SetEase(Ease::OutElastic))
        .Join(Tweens::MoveX(t, knockTo, kbTime).SetEase(Ease::OutQuart))
        .SetLink(&gameObject())
        .OnComplete([this] { OnDie(); });
}

Routine Believer::WhiteFlash() {
    Ref<SpriteRenderer> renderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    if (!renderer || !whiteMat) {
        co_return;
    }
    const std::shared_ptr<Material> before = renderer->sharedMaterial;
    renderer->sharedMaterial = whiteMat;
    co_await Seconds(WhiteFlashSeconds);
    // The renderer can be destroyed during the wait, so the reference is tested again.
    if (renderer) {
        renderer->sharedMaterial = before;
    }
}

void Believer::OnDie() {
    if (isDead) {
        return;
    }
    isDead = true;
    // Key and position are copied while the object is whole; both are used after its destruction
    // has been requested.
    const std::string key = Key();
    const Vector3 at = transform().position();
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(0);
    }
    // The register is updated before the event, so a subscriber that counts believers already
    // finds this one gone.
    homeManager->believerManager->RemoveBeliever(key);
    if (OnBelieverDie.HasSubscribers()) {
        OnBelieverDie.Raise(key);
    }
    Object::Destroy(&gameObject());
    // Either template may be unset. Both get the same treatment, and the money goes to whichever
    // carries a CoinGroup.
    for (const auto& leftBehind : {smoke, coinGroupTemplate}) {
        if (leftBehind) {
            if (GameObject* made = Instantiate(leftBehind)) {
                made->transform().SetPosition(at);
                made->transform().localRotation = Quaternion::identity();
                if (auto* coins = made->GetComponent<CoinGroup>()) {
                    coins->SetUp(money);
                }
            }
        }
    }
}
