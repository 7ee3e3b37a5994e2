#include "content/templates/EngineTemplate.h"

#include "content/templates/core/CoreTemplates.h"
#include "content/templates/framework/FrameworkTemplates.h"
#include "content/templates/story/StoryTemplates.h"
#include "framework/services/Engine.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

// Created once, in this order, before the first scene's first frame; each object's creation hooks (and so
// its service registration) run before the next one is created.
// 1. The framework services and the overlays: everything created after them finds them registered, and
//    the facade caches them on its first frame.
// 2. The string table and the tables, then the progress record, whose rules read both (the level-up hint,
//    the shop's new marks); the record loads its main save when created. All three keep themselves across
//    scene loads.
// 3. The story service (`IStoryMachine`) between the record and `Game`: `Game` hands the story roles'
//    names to it while it is created. The story's event registry must be registered before the curtain's
//    first frame, when the curtain joins it.
// 4. The application root, then the facade.
std::vector<std::shared_ptr<Prefab>> PreloadList() {
    return {
        Resources::Load<Prefab>(GameServiceTemplate),   Resources::Load<Prefab>(OverlayTemplate),
        Resources::Load<Prefab>(StringTableTemplate),   Resources::Load<Prefab>(TableManagerTemplate),
        Resources::Load<Prefab>(NewPlayerDataTemplate), Resources::Load<Prefab>(StoryMachineTemplate),
        Resources::Load<Prefab>(GameTemplate),          Resources::Load<Prefab>(GameUtilityTemplate),
    };
}

void RegisterEngineTemplate() {
    Resources::RegisterTemplate(Zentrok::Engine::EngineName,
                                [](GameObject& root) { root.AddComponent<Zentrok::Engine>().preload = PreloadList(); });
}

} // namespace content
