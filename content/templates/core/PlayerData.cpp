/*
 * Registers under PlayerDataTemplate a builder that puts one PlayerData component on the root
 * object it is given.
 */
#include "content/templates/core/CoreTemplates.h"

#include "core/data/PlayerData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace content {

void RegisterPlayerDataTemplate() {
    Resources::RegisterTemplate(PlayerDataTemplate, [](GameObject& root) { root.AddComponent<PlayerData>(); });
}

} // namespace content
