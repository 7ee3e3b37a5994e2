#include "content/scenes/home/HomeScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The temple: one root holding the scene's parts.
void BuildHome() {
    auto& root = platform::GameObject::Create("HomeRoot").transform();
    BuildGroundAndBoxes(root);
    BuildHud(root);
    BuildPanels(root);
    BuildBuildMode(root);
}

} // namespace content
