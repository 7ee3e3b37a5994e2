#pragma once
// Photograph_OnSceneBelieverListener: the "photo_be" quest; at every photograph, how many believers of
// one kind stand on the temple ground.

#include "home/tasks/TaskListener.h"

#include <string>

class Photograph_OnSceneBelieverListener final : public TaskListener {
public:
    std::string believerKey;

    Photograph_OnSceneBelieverListener(const std::string& target, int goal);

private:
    void OnPhotograph();
};
