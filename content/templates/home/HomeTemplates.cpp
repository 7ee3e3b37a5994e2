/*
 * Registers the home area's templates group by group, then gives the core code its links to home
 * classes through hooks, so that the core needs no knowledge of those classes.
 */
#include "content/templates/home/HomeTemplates.h"

#include "content/scenes/home/DressingRoomParts.h"
#include "core/data/NewPlayerDataHooks.h"
#include "core/shell/GameUtility.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/CoinBubbleManager.h"

namespace content {

void RegisterHomeTemplates() {
    RegisterHomeEffectTemplates();
    RegisterBelieverTemplates();
    RegisterCoinTemplates();
    RegisterBuildModeTemplates();
    RegisterBubbleTemplates();
    RegisterTargetTemplates();
    RegisterClothItemTemplates();
    NewPlayerDataHooks::FirstInGameMaxBeliever = &BelieverManager::FirstInGameMaxBeliever;
    NewPlayerDataHooks::FirstInGameMaxBubble = &CoinBubbleManager::FirstInGameMaxBubble;
    // Moves the caller's function into a subscription to the countdown event and passes back what
    // Subscribe returns.
    GameUtility::SetWaveSource(
        [](std::function<void()> call) { return BelieverSpawner::OnCountDownToZero.Subscribe(std::move(call)); });
}

} // namespace content
