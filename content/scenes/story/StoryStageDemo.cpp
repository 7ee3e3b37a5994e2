/*
 * Plays one sample story as soon as the component starts, or logs an error and stops when no story
 * service exists.
 */
#include "content/scenes/story/StoryStageDemo.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryMachine.h"
#include "platform/core/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

using namespace platform;
using Zentrok::Engine;
using Zentrok::StoryMachine::IStoryMachine;

void StoryStageDemo::Start() {
    auto* machine = Engine::GetService<IStoryMachine>();
    if (machine == nullptr) {
        Log::Error("StoryStage: no story service is registered");
        return;
    }
    // The chapter goes in first, because the launch below refers to a story only by its id.
    machine->Utils().SetupStoriesWith({Resources::Load<TextAsset>(chapterPath)});
    // The story may end after this component is gone. The reference then tests false and the flag
    // is skipped, while the end line is still logged.
    Ref<StoryStageDemo> self(this);
    machine->LaunchStoryWith(
        storyId,
        [self] {
            if (self) {
                self->ended = true;
            }
            Log::Info(EndLine);
        },
        0);
}
