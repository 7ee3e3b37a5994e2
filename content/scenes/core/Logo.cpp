#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The makers' logo: its root object; the scene's manager and widgets are added as they are built.
void BuildLogo() {
    platform::GameObject::Create("LogoRoot");
}

} // namespace content
