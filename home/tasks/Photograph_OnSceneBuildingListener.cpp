/*
 * Each photograph overwrites the progress with the present count, so photos do not add up: with a
 * goal of 3, one photo must find three.
 */
#include "home/tasks/Photograph_OnSceneBuildingListener.h"

#include "core/data/NewPlayerData.h"
#include "core/data/QuestTypes.h"
#include "home/ui/PhotoModeUI.h"

Photograph_OnSceneBuildingListener::Photograph_OnSceneBuildingListener(const std::string& target, int goal)
    : TaskListener(QuestTypes::PhotoBuilding + target, goal) {
    QuestTypes::ParseTarget(target, buildingId);
    Listen(
        PhotoModeUI::OnPhotograph.Subscribe([this] { CountTo(NewPlayerData::GetBuildingOnSceneCount(buildingId)); }));
}
