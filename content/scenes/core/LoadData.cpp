#include "content/scenes/core/CoreScenes.h"

#include "content/scenes/core/StartupScene.h"
#include "content/templates/core/CoreTemplates.h"
#include "core/shell/LoadSceneManager.h"

using namespace platform;

namespace content {

// Save loading and routing: nothing to see, the curtain stays black.
void BuildLoadData() {
    StartupCamera(Color(0, 0, 0, 1));
    auto& manager = GameObject::Create("LoadSceneManager").AddComponent<LoadSceneManager>();
    manager.playerDataTemplate = Resources::Load<Prefab>(PlayerDataTemplate);
}

} // namespace content
