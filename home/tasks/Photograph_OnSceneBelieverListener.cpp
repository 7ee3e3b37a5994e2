#include "home/tasks/Photograph_OnSceneBelieverListener.h"

#include "core/data/QuestTypes.h"
#include "framework/services/Engine.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/PhotoModeUI.h"
#include "platform/core/Log.h"

Photograph_OnSceneBelieverListener::Photograph_OnSceneBelieverListener(const std::string& target, int goal)
    : TaskListener(QuestTypes::PhotoBeliever + target, goal), believerKey(target) {
    Listen(PhotoModeUI::OnPhotograph.Subscribe([this] { OnPhotograph(); }));
}

void Photograph_OnSceneBelieverListener::OnPhotograph() {
    // Photo mode is a home panel, so the hub is the current one whenever a photograph is taken. Listeners are
    // made from the quest table: they look the hub up in the service registry.
    platform::Ref<::BelieverManager> believers;
    if (const HomeManager* hub = Zentrok::Engine::GetService<HomeManager>()) {
        believers = hub->believerManager;
    }
    if (believers == nullptr) {
        platform::Log::Warning("photo_be quest " + believerKey + ": no believer manager to count");
        return;
    }
    CountTo(believers->GetOnSceneBelieverCount(believerKey));
}
