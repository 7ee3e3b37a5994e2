/*
 * Ties each story scene's name to the function that builds it; this must happen before one of them
 * is loaded.
 */
#include "content/scenes/story/StoryScenes.h"

#include "core/shell/GameConst.h"
#include "platform/scene/SceneManager.h"

using platform::SceneManager;

namespace content {

void RegisterStoryScenes() {
    SceneManager::Register(GameConst::Scene_Story, BuildStory);
    SceneManager::Register(GameConst::Scene_StoryReview, BuildStoryReview);
    SceneManager::Register(StoryStageScene, BuildStoryStage);
}

} // namespace content
