/*
 * Progress mirrors the player record: each matching event only triggers a fresh count, so the
 * value can fall as well as rise until the goal is reached.
 */
#include "home/tasks/OnSceneBuildingListener.h"

#include "core/data/NewPlayerData.h"
#include "core/data/QuestTypes.h"

OnSceneBuildingListener::OnSceneBuildingListener(const std::string& target, int goal)
    : TaskListener(QuestTypes::Construction + target, goal) {
    QuestTypes::ParseTarget(target, buildingID);
    Listen(NewPlayerData::OnBuildBuilding.Subscribe([this](int id) {
        if (id == buildingID) {
            Recount();
        }
    }));
    Listen(NewPlayerData::OnDestoryBuilding.Subscribe([this](int id) {
        if (id == buildingID) {
            Recount();
        }
    }));
    Listen(NewPlayerData::OnClearAllBuilding.Subscribe([this] { Recount(); }));
}

void OnSceneBuildingListener::Recount() {
    // Replaces the old value; placing two and storing one back gives 1, not 3.
    CountTo(NewPlayerData::GetBuildingOnSceneCount(buildingID));
}
