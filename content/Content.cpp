#include "content/Content.h"

#include "content/scenes/core/CoreScenes.h"
#include "content/scenes/home/HomeScenes.h"
#include "content/scenes/story/StoryScenes.h"
#include "content/templates/EngineTemplate.h"
#include "content/templates/core/CoreTemplates.h"
#include "content/templates/framework/FrameworkTemplates.h"
#include "content/templates/home/HomeTemplates.h"
#include "content/templates/story/StoryTemplates.h"
#include "framework/services/Engine.h"

namespace content {

void RegisterAll() {
    RegisterFrameworkTemplates();
    RegisterCoreTemplates();
    RegisterStoryTemplates();
    RegisterHomeTemplates();
    RegisterEngineTemplate();
    // The start-up scenes first: the first registered scene is the build's first.
    RegisterCoreScenes();
    RegisterStoryScenes();
    RegisterHomeScenes();
    Zentrok::Engine::InstallStartHook();
}

} // namespace content
