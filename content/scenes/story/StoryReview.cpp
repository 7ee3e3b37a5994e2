#include "content/scenes/story/StoryScenes.h"

#include "content/scenes/story/StorySceneParts.h"
#include "content/templates/Widgets.h"
#include "core/story/StoryReviewSceneManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace content {

namespace {
constexpr int SkipFontSize = 48;
}

// Replaying an earlier story: the same stage and handlers, a skip control over everything, and the manager.
void BuildStoryReview() {
    auto& canvas = BuildStoryCanvas();
    BuildStoryEventHandlers(canvas);
    auto& skip = SizedWidget("SkipText", &canvas.transform(), {240, 100}, {400, 860}).AddComponent<platform::Text>();
    skip.text = "Skip >>";
    skip.fontSize = SkipFontSize;
    skip.alignment = platform::TextAnchor::MiddleCenter;
    auto& manager = platform::GameObject::Create("StorySceneManager").AddComponent<StoryReviewSceneManager>();
    manager.storyJsonGroup = ChapterScripts();
    manager.isAutoStart = true;
    manager.skipText = &skip;
}

} // namespace content
