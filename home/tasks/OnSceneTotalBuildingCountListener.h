#pragma once
// OnSceneTotalBuildingCountListener: the "check" quest; the number of buildings placed on the temple
// ground, recounted whenever one is placed, stored back or all are cleared.

#include "home/tasks/TaskListener.h"

class OnSceneTotalBuildingCountListener final : public TaskListener {
public:
    explicit OnSceneTotalBuildingCountListener(int goal);
    void CheckProgress() override { Recount(); }

private:
    void Recount();
};
