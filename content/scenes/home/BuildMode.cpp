#include "content/scenes/home/HomeScenes.h"

#include "home/buildmode/BuildModeManager.h"
#include "home/temple/HomeManager.h"
#include "platform/scene/GameObject.h"

namespace content {

void BuildBuildMode(platform::Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    hub.buildModeManager = &platform::GameObject::Create("BuildModeManager", &root).AddComponent<BuildModeManager>();
}

} // namespace content
