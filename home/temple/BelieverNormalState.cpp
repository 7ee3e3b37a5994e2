/*
 * Alternates walking and standing by polling: Wander starts a walk, and OnUpdate waits for
 * IsMoving to clear before it counts down the pause.
 */
#include "home/temple/BelieverNormalState.h"

#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Time.h"

State* BelieverNormalState::CheckState(Believer& believer) {
    // Tested first, so a pressed believer waits for its strike even during the god's call.
    if (believer.IsWaitingForHit()) {
        return believer.waitState.get();
    }
    if (believer.IsSuicide) {
        return believer.suicideState.get();
    }
    return nullptr;
}

void BelieverNormalState::OnEnter(Believer& believer) {
    Wander(believer);
}

void BelieverNormalState::OnExit(Believer&) {
    isIdling = false;
}

void BelieverNormalState::OnUpdate(Believer& believer) {
    if (believer.IsMoving()) {
        return;
    }
    // The frame that finds the walk ended only starts the pause; counting begins one frame later.
    if (!isIdling) {
        believer.Idle();
        isIdling = true;
        timeCounter = idleTime;
        return;
    }
    timeCounter -= static_cast<float>(platform::Time::deltaTime);
    if (timeCounter <= 0) {
        Wander(believer);
    }
}

void BelieverNormalState::Wander(Believer& believer) {
    isIdling = false;
    believer.movePos = homeManager->believerManager->GetMovePos();
    believer.Move();
}
