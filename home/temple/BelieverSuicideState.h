#pragma once
// BelieverSuicideState: during the god's call, walk to the god's spot and die there in the god's light.

#include "home/temple/State.h"

class BelieverSuicideState final : public State {
public:
    State* CheckState(Believer& believer) override;
    void OnEnter(Believer& believer) override;
    void OnExit(Believer&) override {}
    void OnUpdate(Believer&) override {}
};
