/*
 * Switches scene objects and the HUD's bottom bar together on the call's event. It hears nothing
 * until SetUp has subscribed, and the hub's scene-end event drops that subscription again.
 */
#include "home/temple/PimoSkillEffectController.h"

#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void PimoSkillEffectController::SetUp(::HomeManager& hub) {
    homeManager = &hub;
    autoSpawnSwitch = BelieverManager::OnAutoSpawnSwitch.Subscribe([this](bool on) { OnAutoSpawnSwitch(on); });
    sceneEnd = hub.OnHomeSceneDestory.Subscribe([this] { autoSpawnSwitch.Disconnect(); });
}

void PimoSkillEffectController::OnAutoSpawnSwitch(bool isAutoSpawner) {
    for (const auto& shownDuringCall : {effectObj, pimoParticle}) {
        if (shownDuringCall) {
            shownDuringCall->SetActive(isAutoSpawner);
        }
    }
    if (homeParticle) {
        homeParticle->SetActive(!isAutoSpawner);
    }
    // Looked up after the objects are switched, so without a hub or HUD only the bar is left out.
    Ref<::HomeUIManager> hud = homeManager ? homeManager->homeUIManager : nullptr;
    if (hud == nullptr) {
        return;
    }
    if (isAutoSpawner) {
        hud->HideBottomBar();
    } else {
        hud->ShowBottomBar();
    }
}
