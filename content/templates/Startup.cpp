/*
 * Registers the template of the PlayerData record, whose builder sets no field, so the class's
 * defaults stand.
 */
#include "content/templates/Templates.h"

#include "core/data/PlayerData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace content {

void RegisterStartupTemplates() {
    Resources::RegisterTemplate(PlayerDataTemplate, [](GameObject& root) { root.AddComponent<PlayerData>(); });
}

} // namespace content
