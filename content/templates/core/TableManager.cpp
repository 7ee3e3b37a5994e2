/*
 * Registers a template whose builder adds a TableManager to the root and hands it the "tables" and
 * "pimoTalk" text assets, loaded when the builder runs.
 */
#include "content/templates/core/CoreTemplates.h"

#include "core/data/TableManager.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

void RegisterTableManagerTemplate() {
    Resources::RegisterTemplate(TableManagerTemplate, [](GameObject& root) {
        auto& tables = root.AddComponent<TableManager>();
        tables.tableManagerJson = Resources::Load<TextAsset>("tables");
        tables.pimoTalkJson = Resources::Load<TextAsset>("pimoTalk");
    });
}

} // namespace content
