#include "content/scenes/story/StoryScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// Replaying an earlier story: its root object; the scene's manager and widgets are added as they are built.
void BuildStoryReview() {
    platform::GameObject::Create("StoryReviewRoot");
}

} // namespace content
