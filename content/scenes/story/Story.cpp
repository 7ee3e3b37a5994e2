#include "content/scenes/story/StoryScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// The story due now: its root object; the scene's manager and widgets are added as they are built.
void BuildStory() {
    platform::GameObject::Create("StoryRoot");
}

} // namespace content
