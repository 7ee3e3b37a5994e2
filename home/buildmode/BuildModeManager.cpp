#include "home/buildmode/BuildModeManager.h"

#include "core/data/NewPlayerData.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/core/Statics.h"

namespace {
platform::StaticReset reset("BuildModeManager", [] { BuildModeManager::OnOpen.Clear(); });
} // namespace

void BuildModeManager::SetUp(HomeManager& hub) {
    homeManager = &hub;
    sortOnExit = OnBuildModeSwitch.Subscribe([](bool on) {
        if (!on && NewPlayerData::HasInstance()) {
            NewPlayerData::SortOwnedBuilding();
        }
    });
}

void BuildModeManager::EnterBuildMode() {
    if (OnOpen.HasSubscribers()) {
        OnOpen.Raise();
    }
    isBuildMode = true;
    OnBuildModeSwitch.Raise(true);
}

void BuildModeManager::ExitBuildMode() {
    isBuildMode = false;
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::SaveData_Backup();
    }
    OnBuildModeSwitch.Raise(false);
    if (homeManager && homeManager->HomeUIManager() != nullptr) {
        homeManager->HomeUIManager()->OnBuildModeSwitch(false);
    }
}
