#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The partner splash: its root object; the scene's manager and widgets are added as they are built.
void BuildPellow() {
    platform::GameObject::Create("PellowRoot");
}

} // namespace content
