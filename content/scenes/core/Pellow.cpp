#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The partner splash: its root object.
void BuildPellow() {
    platform::GameObject::Create("PellowRoot");
}

} // namespace content
