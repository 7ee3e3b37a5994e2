#pragma once
// PimoBehaviour: the pet bunny. It stands where the player placed it, facing the chosen way, dressed in
// the worn cloth; it dances during the bunny's call; and it works through the hitting queue: it vanishes,
// turns up beside the first pressed believer and strikes it, jumps from believer to believer with quick
// strikes while the queue holds one, then comes back to its stand.
//
// Hitting timeline from the routine's start: vanish 0 s, first attack 0.25 s, first hit 0.61667 s, then a
// quick strike every 0.55 s (hit 0.1 s after each jump) from 1.35 s on, back at the stand when the queue is
// empty, pressable again 0.25 s later.

#include "core/data/PimoPosAndDir.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class BoxCollider2D;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class Believer;
class HomeManager;
class PimoCountDownBubble;
class PimoTalk;

class PimoBehaviour final : public platform::Component {
public:
    static constexpr const char* ClassName = "PimoBehaviour";
    static constexpr const char* right = "_R";
    static constexpr const char* left = "_L";
    static constexpr double VanishSeconds = 0.25;
    static constexpr double FirstHitDelay = 0.36667;
    static constexpr double FirstAttackSeconds = 1.1;
    static constexpr double QuickHitDelay = 0.1;
    static constexpr double QuickAttackRest = 0.45;
    static constexpr double ReturnSeconds = 0.25;
    static constexpr double HitEffectSeconds = 0.15;
    static constexpr int ShakeVibrato = 20;
    static constexpr double AfterImageFade = 0.13;
    static constexpr int EffectLightMinDegrees = -24;
    static constexpr int EffectLightMaxDegrees = 25;
    // Animator parameters and clip events.
    static constexpr const char* StandDirParameter = "StandDir";
    static constexpr const char* IsDanceParameter = "IsDance";
    static constexpr const char* AfterImageEvent = "CopySpriteToColorSpriteAndFade";
    static constexpr const char* StartIdleEvent = "StartIdle";
    // The talk routine: the first line 5 s after the idle clip starts, then one every 18.5 s, each 3.5 s.
    static constexpr double FirstTalkDelay = 5;
    static constexpr double TalkSeconds = 3.5;
    static constexpr double TalkGap = 15;
    // A press on the bunny opens the bunny's call panel from the level after this one.
    static constexpr int CallPanelAboveLevel = 4;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<Believer> hitTarget;
    platform::Ref<platform::Animator> ani;
    float shakeStr = 0;
    platform::Ref<platform::Transform> effectLight;
    platform::Ref<platform::GameObject> smoke;
    platform::Ref<platform::GameObject> hitBackLight;
    platform::Ref<platform::BoxCollider2D> boxCollider;
    platform::Ref<Zentrok::SimpleAudioPlayer> teleportAudioPlayer;
    platform::Ref<Zentrok::SimpleAudioPlayer> hitAudioPlayer;
    // The stand pictures: the first half facing left, the second facing right, each in cloth-id order.
    std::vector<std::shared_ptr<platform::Sprite>> allPimoCloth;
    platform::Ref<platform::SpriteRenderer> standSpriteLeft;
    platform::Ref<platform::SpriteRenderer> standSpriteRight;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<platform::SpriteRenderer> colorSprite;
    platform::Ref<PimoTalk> talk;
    platform::Ref<PimoCountDownBubble> countDownBubble;
    platform::RoutineHandle talkRoutine;
    bool isHitting = false;
    bool isDancing = false;
    std::string standDir = left;
    std::string aniDir = left;
    platform::Vector3 standPos;

    // The hub's set-up step: clothes, stand and facing, the bunny's call listener.
    void SetUp(HomeManager& hub);
    // The build-mode figure was dropped here; a running hitting routine brings the bunny here at its end.
    void SetStandPos(platform::Vector3 pos);
    // Facing chosen or loaded: stand clips and smoke follow, the record is written.
    void SetStandDir(Dir dir);
    // One hit on hitTarget: effects outside build mode, the strike always.
    void OnHitTarget();
    void OnAutoSpawnSwitch(bool isAutoSpawn);
    // The press on the bunny.
    void OnClickPimo();
    // A clip event of the idle clips: starts the talk routine unless it runs.
    void StartIdle();
    // Stops the talk routine and closes the bubble.
    void ExitIdle();
    // A clip event: the after-image fades out over 0.13 s.
    void CopySpriteToColorSpriteAndFade();
    void SavePosAndDir();

    // Registers the clip events and the dump section.
    void Awake() override;
    void OnEnable() override;
    // Starts the hitting routine when the queue holds a believer.
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine Hitting();
    platform::Routine Talking();
    void PlaceBubbles(platform::Vector3 pos);
    // The next live believer of the queue becomes the target; false when the queue has none.
    bool Teleport();
    void SetUpCloth();
    void LoadPosAndDir();
    void PlayStandClip();
    void PlayClip(const std::string& clip);
    void ShowSmoke();
    void PlayTeleportSound();
    bool IsBuildMode() const;

    platform::Tween firstHit;
    platform::ScopedConnection autoSpawnSwitch;
    platform::ScopedConnection sceneEnd;
};
