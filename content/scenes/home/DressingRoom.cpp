#include "content/scenes/home/HomeScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The cat's dressing room: its root object.
void BuildDressingRoom() {
    platform::GameObject::Create("DressingRoomRoot");
}

} // namespace content
