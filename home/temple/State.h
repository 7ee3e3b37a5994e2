#pragma once
// State: one state of a believer's small state machine. A state belongs to one believer but holds no
// reference to it: the believer passes itself in.

#include "platform/scene/Ref.h"

class Believer;
class HomeManager;

class State {
public:
    // Fetches the hub from the service registry.
    State();
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The state to hand over to, or null to stay.
    virtual State* CheckState(Believer& believer) = 0;
    virtual void OnEnter(Believer& believer) = 0;
    virtual void OnExit(Believer& believer) = 0;
    virtual void OnUpdate(Believer& believer) = 0;

protected:
    platform::Ref<HomeManager> homeManager;
};
