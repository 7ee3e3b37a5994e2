#include "content/scenes/home/HomeScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The bunny's dressing room: its root object.
void BuildDressingRoomPimo() {
    platform::GameObject::Create("DressingRoomPimoRoot");
}

} // namespace content
