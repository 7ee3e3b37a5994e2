#pragma once
// OnSceneBuildingListener: the "construction" quest; how many of one building stand on the temple
// ground, recounted when that building is placed or stored back, and when all are cleared.

#include "home/tasks/TaskListener.h"

#include <string>

class OnSceneBuildingListener final : public TaskListener {
public:
    int buildingID = 0;

    // The target is the building id as a decimal number.
    OnSceneBuildingListener(const std::string& target, int goal);
    void CheckProgress() override { Recount(); }

private:
    void Recount();
};
