#include "content/templates/story/StoryTemplates.h"

#include "framework/storymachine/StoryEventCommandExecutor.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace content {

void RegisterStoryMachineTemplate() {
    Resources::RegisterTemplate(StoryMachineTemplate, [](GameObject& root) {
        // The engine names its object and keeps it across scene loads itself.
        root.AddComponent<Zentrok::StoryMachine::StoryMachineEngine>();
        // The story event registry ("Event"): enabled after the machine exists and before the curtain's
        // first frame, and kept with the machine for the whole run.
        GameObject::Create("Event", &root.transform()).AddComponent<Zentrok::StoryMachine::StoryEventCommandExecutor>();
    });
}

} // namespace content
