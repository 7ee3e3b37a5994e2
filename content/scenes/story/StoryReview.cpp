#include "content/scenes/story/StoryScenes.h"

#include "platform/scene/GameObject.h"

namespace content {

// Replaying an earlier story: its root object.
void BuildStoryReview() {
    platform::GameObject::Create("StoryReviewRoot");
}

} // namespace content
