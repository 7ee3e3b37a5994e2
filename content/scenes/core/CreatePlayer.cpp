#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// Character creation: its root object.
void BuildCreatePlayer() {
    platform::GameObject::Create("CreatePlayerRoot");
}

} // namespace content
