#pragma once
// StoryCommandExecutorBase: an executor registered with the story machine under its prefix exactly while
// its object is enabled. One enabled while no machine exists stays unregistered (the machine must come first
// in the preload list).

#include "framework/storymachine/IStoryCommandExecutor.h"
#include "framework/storymachine/StoryAssets.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Zentrok::StoryMachine {

class IStoryMachine;
class StoryCommand;

class StoryCommandExecutorBase : public platform::Component, public IStoryCommandExecutor {
public:
    // Set by the machine when it is created; empty before and after it.
    static inline IStoryMachine* machine = nullptr;
    static void Setup(IStoryMachine* input) { machine = input; }

    // Derived executors that override these call them too.
    void OnEnable() override;
    void OnDisable() override;

    bool IsRegistered() const { return registered; }

    // One advance of the story `delay` seconds from now (nothing without a machine).
    static void ProcessNext(float delay);
    // The rule most stage commands share after their dispatch: above 0 goes on after that many seconds,
    // -1 at once; 0 is left to the command's own end.
    static void ProcessNextByDuration(float duration);

protected:
    // Loads the resource at `path` as a T; `onLoaded` gets it (null when missing) on a later frame, unless
    // this executor is gone by then.
    template <typename T> void LoadResource(const std::string& path, std::function<void(std::shared_ptr<T>)> onLoaded) {
        StoryAssets::Load<T>(*this, path, std::move(onLoaded));
    }

private:
    bool registered = false;
};

} // namespace Zentrok::StoryMachine
