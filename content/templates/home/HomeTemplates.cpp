#include "content/templates/home/HomeTemplates.h"

#include "core/data/NewPlayerDataHooks.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/CoinBubbleManager.h"

namespace content {

void RegisterHomeTemplates() {
    RegisterHomeEffectTemplates();
    RegisterBelieverTemplates();
    RegisterCoinTemplates();
    RegisterBubbleTemplates();
    NewPlayerDataHooks::FirstInGameMaxBeliever = &BelieverManager::FirstInGameMaxBeliever;
    NewPlayerDataHooks::FirstInGameMaxBubble = &CoinBubbleManager::FirstInGameMaxBubble;
}

} // namespace content
