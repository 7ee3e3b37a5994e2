#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The title screen: its root object.
void BuildMainMenu() {
    platform::GameObject::Create("MainMenuRoot");
}

} // namespace content
