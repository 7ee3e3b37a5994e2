/*
 * Entering sends the believer walking to a spot taken from the manager; the light and OnDie wait
 * for that walk's callback, while CheckState tests a pending hit before the cleared IsSuicide
 * flag.
 */
#include "home/temple/BelieverSuicideState.h"

#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/GodLightEffectManager.h"
#include "home/temple/HomeManager.h"

State* BelieverSuicideState::CheckState(Believer& believer) {
    if (believer.IsWaitingForHit()) {
        return believer.waitState.get();
    }
    if (!believer.IsSuicide) {
        return believer.normalState.get();
    }
    return nullptr;
}

void BelieverSuicideState::OnEnter(Believer& believer) {
    believer.movePos = homeManager->believerManager->AutoSuicidePos();
    believer.Move([&believer] {
        GodLightEffectManager::ShowEffect();
        believer.OnDie();
    });
}
