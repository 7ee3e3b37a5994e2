#include "content/scenes/story/StoryScenes.h"

#include "content/scenes/story/StoryStageDemo.h"
#include "content/templates/story/StoryTemplates.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace content {

// The stage on its own with a sample story: a try-out scene for the runner and the tests.
void BuildStoryStage() {
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().localPosition = Vector3(0, 0, -10);
    camera.AddComponent<Camera>().orthographicSize = 5;
    Instantiate(Resources::Load<Prefab>(StoryStageTemplate))->name = "StoryStage";
    GameObject::Create("Demo").AddComponent<StoryStageDemo>();
}

} // namespace content
