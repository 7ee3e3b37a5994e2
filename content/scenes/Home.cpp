#include "content/scenes/Scenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The temple: its root object; the scene's manager and widgets are added as they are built.
void BuildHome() {
    platform::GameObject::Create("HomeRoot");
}

} // namespace content
