#pragma once
// HomeManager: the hub of the home scene. It holds every home component, panel and parent transform
// of the scene, registers itself as a service while the scene lives, sets the components up in one
// fixed order when it is created, chooses the music, lifts the curtain on its first frame and tells
// the scene's listeners (OnHomeSceneDestory) when the scene goes away.
//
// The set-up order is also the order in which the home components hear the bunny's call switch: the
// believer manager's own flag is set before the spawner and the music react.
//
// Components that are not built yet stay empty references; their set-up steps join the order as they
// arrive. Objects made at run time (believers, coins, bubbles, cells, rows) find the hub in the service
// registry; the scene's managers get it from their set-up step.

#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <vector>

namespace platform {
class AudioClip;
class Camera;
class Transform;
} // namespace platform
class HomeUIManager;
class PimoBehaviour;
class BelieverManager;
class HittingSchedule;
class BuildingShopUI;
class BuildModeManager;
class BuildModeUI;
class CoinBubbleManager;
class ChatUI;
class SettingPanel;
class BuildingEffectSprites;
class BelieverUI;
class TargetUI;
class GodsCallUI;
class CallBelieverUI;
class PhotoModeUI;
class PimoSkillEffectController;

class HomeManager final : public platform::Component, public Zentrok::IService {
public:
    static constexpr const char* ClassName = "HomeManager";
    static constexpr int MusicTrack = 0;

    // The home parts. Callers reach them through these references, never a raw pointer: a part that was
    // destroyed throws MissingReferenceError naming it, one never wired NullReferenceError.
    platform::Ref<::HomeUIManager> homeUIManager;
    platform::Ref<::PimoBehaviour> pimoBehaviour;
    platform::Ref<::BelieverManager> believerManager;
    platform::Ref<::HittingSchedule> hittingSchedule;
    platform::Ref<::BuildingShopUI> buildingShopUI;
    platform::Ref<::BuildModeManager> buildModeManager;
    platform::Ref<::BuildModeUI> buildModeUI;
    platform::Ref<::CoinBubbleManager> coinBubbleManager;
    platform::Ref<::ChatUI> chatUI;
    platform::Ref<::SettingPanel> settingPanel;
    platform::Ref<::BuildingEffectSprites> buildingEffectSprites;
    platform::Ref<::BelieverUI> believerUI;
    platform::Ref<::TargetUI> targetUI;
    platform::Ref<::GodsCallUI> godsCallUI;
    platform::Ref<::CallBelieverUI> callBelieverUI;
    platform::Ref<::PhotoModeUI> photoModeUI;
    platform::Ref<::PimoSkillEffectController> pimoSkill;
    platform::Ref<platform::Transform> uiTrans;
    platform::Ref<platform::Transform> sceneTrans;
    platform::Ref<platform::Transform> charactersTrans;
    platform::Ref<platform::Transform> buildingsTrans;
    // The chapter music, index = chapter - 1.
    std::vector<std::shared_ptr<platform::AudioClip>> bgms;
    std::shared_ptr<platform::AudioClip> pimoBgm;
    platform::Ref<platform::Camera> uiCam;
    platform::Event<> OnHomeSceneDestory;

    Zentrok::ServiceKey ServiceId() const override { return Zentrok::ServiceKey::Of<HomeManager>(); }

    // The bunny's call music while it runs, else the chapter's track (nothing past the list).
    void PlayBGM();
    void OnAutoSpawnSwitch(bool isAutoSpawn);

    // Registers the hub, refreshes the basic believer kinds, runs the set-up order, then hears the
    // bunny's call switch.
    void Awake() override;
    // Music, then the curtain clears.
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpManagers();

    platform::ScopedConnection autoSpawnSwitch;
};
