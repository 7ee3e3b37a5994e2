#include "home/dev/ImmdiateSpawn.h"

#include "core/shell/Game.h"
#include "framework/input/EmptyGraphic.h"
#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void ImmdiateSpawn::Start() {
    if (!Game::IsDebug()) {
        gameObject().SetActive(false);
        return;
    }
    if (button) {
        Zentrok::UISensorClick::Setup(
            *button, [this](Zentrok::UISensorClick&) { Spawn(); }, 0);
    }
}

void ImmdiateSpawn::Spawn() {
    // The button may outlive the hub (a scene on its way out) or sit in a scene without one.
    auto* hub = Zentrok::Engine::GetService<HomeManager>();
    if (hub == nullptr || hub->believerManager == nullptr) {
        Log::Warning(NoHubLine);
        return;
    }
    hub->believerManager->SpawnImmdiate();
}
