#pragma once
// BelieverNormalState: wander to a random point of the walk box, idle a while, wander again.

#include "home/temple/State.h"

class BelieverNormalState final : public State {
public:
    float idleTime = 3;
    float timeCounter = 0;
    bool isIdling = false;

    State* CheckState(Believer& believer) override;
    void OnEnter(Believer& believer) override;
    void OnExit(Believer& believer) override;
    void OnUpdate(Believer& believer) override;

private:
    void Wander(Believer& believer);
};
