#include "content/templates/home/HomeTemplates.h"

#include "core/data/NewPlayerDataHooks.h"
#include "home/temple/BelieverManager.h"

namespace content {

void RegisterHomeTemplates() {
    RegisterHomeEffectTemplates();
    RegisterBelieverTemplates();
    RegisterCoinTemplates();
    RegisterBuildModeTemplates();
    NewPlayerDataHooks::FirstInGameMaxBeliever = &BelieverManager::FirstInGameMaxBeliever;
}

} // namespace content
