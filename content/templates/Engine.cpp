#include "content/templates/Templates.h"

#include "framework/Engine.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

namespace {
// Created once, in this order, before the first scene's first frame. Each later issue's persistent
// object joins this list where its start-up order needs it. The framework services and the overlays
// come first, so everything created after them finds them registered; the facade caches them on its
// first frame.
std::vector<std::shared_ptr<Prefab>> PreloadList() {
    return {Resources::Load<Prefab>(GameServiceTemplate),   Resources::Load<Prefab>(OverlayTemplate),
            Resources::Load<Prefab>(StringTableTemplate),   Resources::Load<Prefab>(TableManagerTemplate),
            Resources::Load<Prefab>(NewPlayerDataTemplate), Resources::Load<Prefab>(GameTemplate),
            Resources::Load<Prefab>(GameUtilityTemplate)};
}
} // namespace

void RegisterEngineTemplate() {
    Resources::RegisterTemplate(Zentrok::Engine::EngineName,
                                [](GameObject& root) { root.AddComponent<Zentrok::Engine>().preload = PreloadList(); });
}

} // namespace content
