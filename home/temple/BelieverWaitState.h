#pragma once
// BelieverWaitState: pressed and queued for the bunny: trembles until the strike. Final.

#include "home/temple/State.h"

class BelieverWaitState final : public State {
public:
    static constexpr float SquashX = 0.8f;
    static constexpr float SquashY = 1.2f;
    static constexpr float TrembleX = 1.2f;
    static constexpr float TrembleY = 0.8f;
    static constexpr double TrembleLeg = 0.1;

    State* CheckState(Believer&) override { return nullptr; }
    void OnEnter(Believer& believer) override;
    void OnExit(Believer&) override {}
    void OnUpdate(Believer&) override {}
};
