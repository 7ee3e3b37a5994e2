#include "content/templates/story/StoryTemplates.h"

namespace content {

void RegisterStoryTemplates() {
    RegisterStoryMachineTemplate();
    RegisterStoryStageTemplates();
    RegisterStoryKitTemplates();
}

} // namespace content
