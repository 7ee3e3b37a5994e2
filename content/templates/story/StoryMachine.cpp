#include "content/templates/story/StoryTemplates.h"

#include "framework/storymachine/StoryMachineEngine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace content {

void RegisterStoryMachineTemplate() {
    Resources::RegisterTemplate(StoryMachineTemplate, [](GameObject& root) {
        // The engine names its object and keeps it across scene loads itself.
        root.AddComponent<Zentrok::StoryMachine::StoryMachineEngine>();
    });
}

} // namespace content
