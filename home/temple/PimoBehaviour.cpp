/*
 * Runs the bunny on two flags, isHitting and isDancing, and a facing suffix in standDir from which
 * clip names are built. SetUp ties it to the hub, Update starts the Hitting routine once the queue
 * holds a believer, and clip events start the Talking routine. While isHitting is set, a new
 * place, facing or dance state is stored without playing a stand clip, and Hitting reads these
 * values when it brings the bunny back. Place and facing live in the saved player record, which
 * LoadPosAndDir reads and the stand setters write.
 */
#include "home/temple/PimoBehaviour.h"

#include "core/data/NewPlayerData.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/BasicSensorClick.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviourDump.h"
#include "home/temple/PimoCountDownBubble.h"
#include "home/temple/PimoTalk.h"
#include "home/ui/CallBelieverUI.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <cmath>

using namespace platform;

namespace {
// Less than this from the origin: never placed.
constexpr float UnplacedDistance = 0.00001f;
} // namespace

// The event names must match those set in the animation clips, or the clips can't reach these
// handlers.
void PimoBehaviour::Awake() {
    AnimationEvents::Register(*this, AfterImageEvent, [this] { CopySpriteToColorSpriteAndFade(); });
    AnimationEvents::Register(*this, StartIdleEvent, [this] { StartIdle(); });
    PimoBehaviourDump::Add(*this);
}

void PimoBehaviour::OnEnable() {
    LoadPosAndDir();
}

void PimoBehaviour::SetUp(HomeManager& hub) {
    homeManager = &hub;
    SetUpCloth();
    // OnEnable loads the stand too, but LoadPosAndDir does nothing while there is no player data;
    // a second run repeats the placement from the same record.
    LoadPosAndDir();
    Zentrok::BasicSensorClick::Setup(
        *this, [this](Zentrok::BasicSensorClick&) { OnClickPimo(); }, 0);
    autoSpawnSwitch = BelieverManager::OnAutoSpawnSwitch.Subscribe([this](bool on) { OnAutoSpawnSwitch(on); });
    // Once the home scene reports its end, a late switch of the call no longer reaches the bunny.
    sceneEnd = hub.OnHomeSceneDestory.Subscribe([this] { autoSpawnSwitch.Disconnect(); });
}

void PimoBehaviour::OnClickPimo() {
    // With the limit at 4, a press at level 4 does nothing and one at level 5 opens the panel.
    if (NewPlayerData::Level() > CallPanelAboveLevel && homeManager && homeManager->callBelieverUI != nullptr) {
        homeManager->callBelieverUI->Show();
    }
}

void PimoBehaviour::OnDestroy() {
    SavePosAndDir();
    PimoBehaviourDump::Remove();
}

void PimoBehaviour::SetUpCloth() {
    if (!NewPlayerData::HasInstance() || allPimoCloth.empty()) {
        return;
    }
    const int worn = NewPlayerData::NowPimoCloth();
    // With 10 pictures half is 5: cloth 2 takes picture 2 for the left and picture 7 for the
    // right, while cloth 5 is refused, as it would name a right-facing picture.
    const std::size_t half = allPimoCloth.size() / 2;
    // A throw here would cut the hub's set-up short for every component after the bunny.
    if (worn < 0 || static_cast<std::size_t>(worn) >= half) {
        Log::Error("bunny cloth " + std::to_string(worn) + " has no stand picture: the default one is shown");
        return;
    }
    const auto cloth = static_cast<std::size_t>(worn);
    if (standSpriteLeft) {
        standSpriteLeft->sprite = allPimoCloth.at(cloth);
    }
    if (standSpriteRight) {
        standSpriteRight->sprite = allPimoCloth.at(half + cloth);
    }
}

void PimoBehaviour::LoadPosAndDir() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    ::PimoPosAndDir& record = NewPlayerData::Instance().saved.PimoPosAndDir;
    if (record.pos.magnitude() < UnplacedDistance) {
        // Written through the reference, so the scene's own position becomes the saved one;
        // SetStandDir below then saves the record.
        record = ::PimoPosAndDir(transform().position(), Dir::left);
    }
    transform().SetPosition(record.pos);
    PlaceBubbles(record.pos);
    SetStandDir(record.dir);
}

void PimoBehaviour::SetStandDir(Dir dir) {
    if (ani) {
        ani->SetInteger(StandDirParameter, static_cast<int>(dir));
    }
    // The number behind Dir doubles as the smoke's x scale, so renumbering the enum would change
    // how the smoke is drawn. Another Dir value keeps the old standDir but still goes to the
    // animator and the record.
    if (dir == Dir::right || dir == Dir::left) {
        standDir = dir == Dir::right ? right : left;
        if (smoke) {
            smoke->transform().localScale = {static_cast<float>(dir), 1, 1};
        }
    }
    // This comes after standDir changes, because the clip name is built from it. During a hit the
    // stand clip would replace the attack clip, so it is left to the end of Hitting.
    if (!isHitting) {
        PlayStandClip();
    }
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::Instance().saved.PimoPosAndDir.dir = dir;
        NewPlayerData::SaveData();
    }
}

// The bubbles and the record move at once. The bunny itself moves only when it isn't hitting;
// otherwise standPos holds the place for Hitting to return to.
void PimoBehaviour::SetStandPos(Vector3 pos) {
    PlaceBubbles(pos);
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::Instance().saved.PimoPosAndDir.pos = pos;
    }
    standPos = pos;
    if (!isHitting) {
        transform().SetPosition(pos);
    }
    SavePosAndDir();
}

// Copies nothing into the record: SetStandPos has to fill in the new place before it calls this.
void PimoBehaviour::SavePosAndDir() {
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::SaveData();
    }
}

void PimoBehaviour::PlaceBubbles(Vector3 pos) {
    if (talk) {
        talk->SetPos(pos);
    }
    if (countDownBubble) {
        countDownBubble->SetPos(pos);
    }
}

void PimoBehaviour::OnAutoSpawnSwitch(bool isAutoSpawn) {
    // Set before PlayStandClip, which reads it to choose between dance and idle. If a hit is
    // running, Hitting picks the new value up with its last stand clip.
    isDancing = isAutoSpawn;
    if (ani) {
        ani->SetBool(IsDanceParameter, isAutoSpawn);
    }
    if (isAutoSpawn) {
        if (countDownBubble) {
            countDownBubble->Show();
        }
        ExitIdle();
    } else if (countDownBubble) {
        countDownBubble->Close();
    }
    if (!isHitting) {
        PlayStandClip();
    }
}

void PimoBehaviour::PlayStandClip() {
    // Dancing and facing right gives "Dance" + "_R", so the clip is "Dance_R"; the suffix
    // constants and the clip names must agree.
    PlayClip((isDancing ? "Dance" : "Idle") + standDir);
    // The stand pictures show only while the bunny stands, the one of its facing.
    if (standSpriteLeft) {
        standSpriteLeft->SetEnabled(standDir == left);
    }
    if (standSpriteRight) {
        standSpriteRight->SetEnabled(standDir == right);
    }
}

void PimoBehaviour::PlayClip(const std::string& clip) {
    if (ani) {
        ani->Play(clip);
    }
}

void PimoBehaviour::Update() {
    if (isHitting || !homeManager || homeManager->hittingSchedule == nullptr ||
        !homeManager->hittingSchedule->HasBeliever()) {
        return;
    }
    // Raised before the routine starts, so the next Update can't start a second one; Hitting
    // clears it after the bunny has reappeared.
    isHitting = true;
    if (boxCollider) {
        boxCollider->SetEnabled(false);
    }
    StartRoutine(Hitting());
}

// The clip event can come again while the talk runs, and the check keeps it to one routine.
// Talking uses talk without testing it, so a missing bubble has to be stopped here.
void PimoBehaviour::StartIdle() {
    if (talkRoutine.IsRunning() || !talk) {
        return;
    }
    talkRoutine = StartRoutine(Talking());
}

void PimoBehaviour::ExitIdle() {
    if (!talkRoutine.IsRunning()) {
        return;
    }
    StopRoutine(talkRoutine);
    talkRoutine = {};
    if (talk) {
        talk->CloseTalk();
    }
}

// Counted from the start, the bubble opens at 5 s and closes at 8.5 s, then opens at 23.5 s and
// closes at 27 s. The loop has no exit of its own; ExitIdle stops it.
Routine PimoBehaviour::Talking() {
    co_await Seconds(FirstTalkDelay);
    talk->Talk();
    co_await Seconds(TalkSeconds);
    talk->CloseTalk();
    while (true) {
        co_await Seconds(TalkGap);
        talk->Talk();
        co_await Seconds(TalkSeconds);
        talk->CloseTalk();
    }
}

// Talk stops first, so no bubble opens over the empty stand. The first attack and the quick ones
// each begin with a Teleport, which picks the target that OnHitTarget strikes later.
Routine PimoBehaviour::Hitting() {
    ExitIdle();
    // Taken before the first Teleport moves the bunny, as this is the way back. SetStandPos may
    // replace it during the hits.
    standPos = transform().position();
    PlayClip("Disappear" + standDir);
    for (const auto& stand : {standSpriteLeft, standSpriteRight}) {
        if (stand) {
            stand->SetEnabled(false);
        }
    }
    ShowSmoke();
    co_await Seconds(VanishSeconds);

    // False when all queued believers have gone in the meantime; the loop below then ends at once
    // too, and the bunny just reappears.
    if (Teleport()) {
        PlayTeleportSound();
        PlayClip("Atk" + aniDir);
        // The strike falls inside the attack's wait: it lands 0.36667 s into the 1.1 s, and the
        // routine goes on only after the full time. The link ties the call to this object, which
        // the callback uses.
        firstHit = Tweens::DelayedCall(
                       FirstHitDelay, [this] { OnHitTarget(); }, false)
                       .SetLink(&gameObject());
        co_await Seconds(FirstAttackSeconds);
    }
    // Each turn takes the next believer from the queue, so believers pressed during the attacks
    // are served in the same run.
    while (Teleport()) {
        PlayTeleportSound();
        PlayClip((Random::value() < 0.5f ? "QuickAtkUp" : "QuickAtkDown") + aniDir);
        co_await Seconds(QuickHitDelay);
        OnHitTarget();
        co_await Seconds(QuickAttackRest);
    }

    PlayTeleportSound();
    if (effectLight) {
        effectLight->gameObject().SetActive(false);
    }
    // The move comes before the clip and the smoke, so that both start with the bunny back at its
    // stand.
    transform().SetPosition(standPos);
    PlayClip("Appear" + standDir);
    ShowSmoke();
    co_await Seconds(ReturnSeconds);
    isHitting = false;
    if (boxCollider) {
        boxCollider->SetEnabled(true);
    }
    PlayStandClip();
}

// Needs homeManager and its hittingSchedule to be set, which Update checks before it starts
// Hitting. Entries are taken from the queue even when they turn out to be gone.
bool PimoBehaviour::Teleport() {
    HittingSchedule& queue = *homeManager->hittingSchedule;
    // A believer that went away while queued (its scene ended, a tool removed it) is passed over.
    Believer* next = nullptr;
    while (next == nullptr && queue.HasBeliever()) {
        next = queue.GetNextBeliever();
    }
    if (next == nullptr) {
        return false;
    }
    hitTarget = next;
    if (Transform* point = next->HitPoint()) {
        transform().SetPosition(point->position());
    }
    // The bunny faces the believer.
    aniDir = next->Dir() == Dir::right ? left : right;
    if (effectLight) {
        // The upper bound of the integer range is left out, hence the + 1: the angle runs from -24
        // to 25 degrees.
        const int degrees = Random::Range(EffectLightMinDegrees, EffectLightMaxDegrees + 1);
        effectLight->SetLocalEulerAngles({0, 0, static_cast<float>(degrees)});
        // Our clips key no pictures: the light shows from the first strike until the bunny is back.
        effectLight->gameObject().SetActive(true);
    }
    return true;
}

// Runs a while after Teleport chose the target, so hitTarget is tested again before the strike.
void PimoBehaviour::OnHitTarget() {
    if (!IsBuildMode()) {
        if (hitAudioPlayer && !hitAudioPlayer->clips.empty()) {
            hitAudioPlayer->PlayRandomClip();
        }
        if (Ref<Transform> scene = homeManager ? homeManager->sceneTrans : nullptr) {
            Tweens::ShakePosition(*scene, HitEffectSeconds, Vector3{0, shakeStr, 0}, ShakeVibrato, 0, false, true);
        }
        // The light goes out after 0.15 s, well before the next quick hit 0.55 s later. The
        // callback holds its own reference and tests it, as the light may be gone by then.
        if (hitBackLight) {
            hitBackLight->SetActive(true);
            Tweens::DelayedCall(
                HitEffectSeconds,
                [light = hitBackLight] {
                    if (light) {
                        light->SetActive(false);
                    }
                },
                false)
                .SetLink(&gameObject());
        }
    }
    if (hitTarget) {
        hitTarget->OnHit();
    }
}

void PimoBehaviour::ShowSmoke() {
    if (smoke) {
        // Off and on again: its clip starts over.
        smoke->SetActive(false);
        smoke->SetActive(true);
    }
}

void PimoBehaviour::PlayTeleportSound() {
    if (!IsBuildMode() && teleportAudioPlayer && !teleportAudioPlayer->clips.empty()) {
        teleportAudioPlayer->PlayRandomClip();
    }
}

// Without a hub or a build-mode manager the answer is false, so effects and sounds play.
bool PimoBehaviour::IsBuildMode() const {
    Ref<const ::BuildModeManager> buildMode = homeManager ? homeManager->buildModeManager : nullptr;
    return buildMode != nullptr && buildMode->IsBuildMode();
}

void PimoBehaviour::CopySpriteToColorSpriteAndFade() {
    if (!colorSprite || !sprite) {
        return;
    }
    colorSprite->sprite = sprite->sprite;
    Material& material = colorSprite->material();
    // Back to full white first, since the previous fade left the alpha lowered. The tween is
    // linked to the picture's object because its callbacks keep a reference to that picture's
    // material.
    material.SetColor(Color::white());
    Tweens::ToAlpha([&material] { return material.color(); }, [&material](Color c) { material.SetColor(c); }, 0,
                    AfterImageFade)
        .SetLink(&colorSprite->gameObject());
}
