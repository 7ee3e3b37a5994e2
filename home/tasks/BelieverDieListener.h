#pragma once
// BelieverDieListener: the "believer" quest; one more for every believer of one kind that dies.

#include "home/tasks/TaskListener.h"

#include <string>

class BelieverDieListener final : public TaskListener {
public:
    std::string believerID;

    BelieverDieListener(const std::string& target, int goal);
};
