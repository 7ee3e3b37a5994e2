#include "content/scenes/core/CoreScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The makers' logo: its root object.
void BuildLogo() {
    platform::GameObject::Create("LogoRoot");
}

} // namespace content
