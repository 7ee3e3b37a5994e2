#pragma once
// IStoryMachine: the story service, registered under this type. Utils() is its second face.

#include "framework/services/IService.h"
#include "framework/storymachine/IStoryMachineUtils.h"
#include "platform/core/Event.h"

#include <functional>
#include <string>

namespace Zentrok::StoryMachine {

class IStoryMachine : public IService, public ICleanable {
public:
    static constexpr const char* ClassName = "IStoryMachine";

    virtual IStoryMachineUtils& Utils() = 0;
    virtual platform::Event<>& OnStoryStart() = 0;
    virtual platform::Event<>& OnStoryComplete() = 0;
    virtual platform::Event<bool>& OnFastForwardModeChanged() = 0;
    // Keeps `callback` and the id, then launches the story `delay` seconds later (0: on the next tween
    // update, never inside this call). The callback runs once, when that story ends.
    virtual void LaunchStoryWith(const std::string& storyId, std::function<void()> callback, float delay) = 0;
    // Schedules one advance `delay` seconds from now (0 or less: the next tween update). Every call is one
    // advance; advances scheduled for a story that has ended or been stopped do nothing.
    virtual void ProcessNextStoryCommand(float delay) = 0;
    // No story runs and none waits for its launch.
    virtual bool IsIdle() const = 0;
    // Ends the story now: its end callback and OnStoryComplete, once.
    virtual void ForceEnd() = 0;
    virtual void SetFastForwardModeWith(bool enable) = 0;
    // Drops the story without ending it (no callback, no event) and cancels its pending launch and
    // advances; the loaded chapter and the role names stay. A skipped replay calls it, and so does every
    // scene switch through CleanUp, so nothing of a story fires in the next scene.
    virtual void StopStory() = 0;
};

} // namespace Zentrok::StoryMachine
