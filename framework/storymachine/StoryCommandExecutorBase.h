#pragma once
// StoryCommandExecutorBase: an executor registered with the story machine under its prefix exactly while
// its object is enabled. One enabled while no machine exists stays unregistered (the machine must come first
// in the preload list).

#include "framework/storymachine/IStoryCommandExecutor.h"
#include "platform/scene/Component.h"

namespace Zentrok::StoryMachine {

class IStoryMachine;

class StoryCommandExecutorBase : public platform::Component, public IStoryCommandExecutor {
public:
    // Set by the machine when it is created; empty before and after it.
    static inline IStoryMachine* machine = nullptr;
    static void Setup(IStoryMachine* input) { machine = input; }

    // Derived executors that override these call them too.
    void OnEnable() override;
    void OnDisable() override;

    bool IsRegistered() const { return registered; }

private:
    bool registered = false;
};

} // namespace Zentrok::StoryMachine
