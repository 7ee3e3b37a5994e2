#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// Save loading and routing: its root object; the scene's manager and widgets are added as they are built.
void BuildLoadData() {
    platform::GameObject::Create("LoadDataRoot");
}

} // namespace content
