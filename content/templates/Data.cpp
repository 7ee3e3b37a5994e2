/*
 * Registers the builders for the string table, the game tables and the new player's record. Each
 * builder adds one component to the root it is given and fills in its fields. The JSON assets are
 * loaded inside the builders, so registering alone reads none of them.
 */
#include "content/templates/Templates.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

void RegisterDataTemplates() {
    Resources::RegisterTemplate(StringTableTemplate, [](GameObject& root) {
        root.AddComponent<StringTable>().stringTableJson = Resources::Load<TextAsset>("stringTable");
    });
    // One component takes two assets: the tables themselves and the talk lines.
    Resources::RegisterTemplate(TableManagerTemplate, [](GameObject& root) {
        auto& tables = root.AddComponent<TableManager>();
        tables.tableManagerJson = Resources::Load<TextAsset>("tables");
        tables.pimoTalkJson = Resources::Load<TextAsset>("pimoTalk");
    });
    // The class's own defaults are the new player's; the first believers the spawner may use.
    Resources::RegisterTemplate(NewPlayerDataTemplate, [](GameObject& root) {
        auto& record = root.AddComponent<NewPlayerData>();
        record.basicBelievers = {"ghost"};
    });
}

} // namespace content
