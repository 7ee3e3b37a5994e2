#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The title screen: its root object; the scene's manager and widgets are added as they are built.
void BuildMainMenu() {
    platform::GameObject::Create("MainMenuRoot");
}

} // namespace content
