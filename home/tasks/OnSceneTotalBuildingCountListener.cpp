/*
 * Each build, removal or clear event, whatever the building id, replaces the progress with the
 * record's total. The value may therefore drop again, until reaching the goal ends the listening.
 */
#include "home/tasks/OnSceneTotalBuildingCountListener.h"

#include "core/data/NewPlayerData.h"
#include "core/data/QuestTypes.h"

OnSceneTotalBuildingCountListener::OnSceneTotalBuildingCountListener(int goal) : TaskListener(QuestTypes::Check, goal) {
    Listen(NewPlayerData::OnBuildBuilding.Subscribe([this](int) { Recount(); }));
    Listen(NewPlayerData::OnDestoryBuilding.Subscribe([this](int) { Recount(); }));
    Listen(NewPlayerData::OnClearAllBuilding.Subscribe([this] { Recount(); }));
}

void OnSceneTotalBuildingCountListener::Recount() {
    CountTo(NewPlayerData::GetAllOnSceneBuildingCount());
}
