#pragma once
// DressupListener: the "dressup" quest; one more each time the cat or the bunny puts on one cloth.

#include "home/tasks/TaskListener.h"

#include <string>

class DressupListener final : public TaskListener {
public:
    int clothID = 0;

    // The target is the cloth id as a decimal number.
    DressupListener(const std::string& target, int goal);
    // The cloth the cat wears now counts once: progress is at least 1 while it is worn. (Adding one at
    // every page build would complete the quest by relaunching the game.)
    void CheckProgress() override;
};
