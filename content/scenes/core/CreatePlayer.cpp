#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// Character creation: its root object; the scene's manager and widgets are added as they are built.
void BuildCreatePlayer() {
    platform::GameObject::Create("CreatePlayerRoot");
}

} // namespace content
