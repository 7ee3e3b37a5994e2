#include "content/scenes/Scenes.h"

#include "content/scenes/home/HomeParts.h"
#include "home/temple/HomeManager.h"
#include "platform/scene/GameObject.h"

namespace content {

// The temple. The hub is made first: it registers itself and sets the other parts up before any of
// them wakes.
void BuildHome() {
    auto& hub = platform::GameObject::Create("HomeManager").AddComponent<HomeManager>();
    BuildHomeGround(hub);
}

} // namespace content
