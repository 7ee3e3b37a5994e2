#pragma once
// Photograph_OnSceneBuildingListener: the "photo_bu" quest; at every photograph, how many of one
// building stand on the temple ground.

#include "home/tasks/TaskListener.h"

#include <string>

class Photograph_OnSceneBuildingListener final : public TaskListener {
public:
    int buildingId = 0;

    // The target is the building id as a decimal number.
    Photograph_OnSceneBuildingListener(const std::string& target, int goal);
};
