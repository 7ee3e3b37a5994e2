#pragma once
// HomeStateDump: the "home" section of the runner's state dump while a home scene runs: the register,
// each believer's state, place and facing, the wave countdown and its maximum, the pool, and both calls.

#include "platform/host/StateDump.h"

class BelieverManager;

class HomeStateDump {
public:
    static constexpr const char* Section = "home";

    // Shows `manager` in every capture until Remove with the same manager.
    static void Add(BelieverManager& manager);
    static void Remove(const BelieverManager& manager);
    static platform::StateDump::Json Capture(const BelieverManager& manager);
};
