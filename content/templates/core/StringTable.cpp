/*
 * Registers a template whose builder adds a StringTable to the root and gives it the "stringTable"
 * text asset, loaded as it runs.
 */
#include "content/templates/core/CoreTemplates.h"

#include "core/data/StringTable.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

void RegisterStringTableTemplate() {
    Resources::RegisterTemplate(StringTableTemplate, [](GameObject& root) {
        root.AddComponent<StringTable>().stringTableJson = Resources::Load<TextAsset>("stringTable");
    });
}

} // namespace content
