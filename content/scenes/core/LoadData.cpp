#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// Save loading and routing: its root object.
void BuildLoadData() {
    platform::GameObject::Create("LoadDataRoot");
}

} // namespace content
