#pragma once
// CallsDump: the "calls" section of the runner's state dump while a home scene runs: the god's call and
// the bunny's call (running, seconds left, the bunny's cooldown) and what their two panels show.

#include "platform/host/StateDump.h"

class HomeManager;

class CallsDump {
public:
    static constexpr const char* Section = "calls";

    // Shows the calls of `hub` in every capture until Remove with the same hub.
    static void Add(HomeManager& hub);
    static void Remove(const HomeManager* hub);
    static platform::StateDump::Json Capture(const HomeManager& hub);
};
