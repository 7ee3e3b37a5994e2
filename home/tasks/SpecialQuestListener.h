#pragma once
// SpecialQuestListener: the "special" quests, one game action each by target: entering build mode,
// opening the shop, buying building 303, granting the bunny's call, opening the god's call panel,
// opening the target screen, and leaving at most so many grass patches on the ground.

#include "home/tasks/TaskListener.h"

#include <string>

class SpecialQuestListener final : public TaskListener {
public:
    static constexpr const char* UnknownTargetWarning = "錯誤的特殊任務 target : ";

    std::string target;

    SpecialQuestListener(const std::string& questTarget, int goal);
    void CheckProgress() override;

private:
    void CountUp();
    // Completes at once, whatever the goal.
    void Happened();
    // "destroyGrass": done when no more than the goal of building 301 remain placed.
    void RecountGrass();
};
