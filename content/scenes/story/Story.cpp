#include "content/scenes/story/StoryScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The story due now: its root object.
void BuildStory() {
    platform::GameObject::Create("StoryRoot");
}

} // namespace content
