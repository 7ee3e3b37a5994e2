#include "content/scenes/story/StoryScenes.h"

#include "content/scenes/story/StorySceneParts.h"
#include "core/story/StorySceneManager.h"
#include "platform/scene/GameObject.h"

namespace content {

// The story due at the player's level: the stage, the event handlers over it, and the manager.
void BuildStory() {
    auto& canvas = BuildStoryCanvas();
    BuildStoryEventHandlers(canvas);
    auto& manager = platform::GameObject::Create("StorySceneManager").AddComponent<StorySceneManager>();
    manager.storyJsonGroup = ChapterScripts();
    manager.isAutoStart = true;
}

} // namespace content
