#include "framework/storymachine/StoryCommandExecutorBase.h"

#include "framework/storymachine/IStoryMachine.h"
#include "platform/core/Statics.h"

namespace Zentrok::StoryMachine {

namespace {
platform::StaticReset reset("StoryCommandExecutorBase", [] { StoryCommandExecutorBase::machine = nullptr; });
}

void StoryCommandExecutorBase::OnEnable() {
    if (machine != nullptr) {
        machine->Utils().AddStoryPlayer(this);
        registered = true;
    }
}

void StoryCommandExecutorBase::OnDisable() {
    // Only what this executor added: one enabled before the machine existed has nothing to take back.
    if (machine != nullptr && registered) {
        registered = false;
        machine->Utils().RemoveStoryPlayer(this);
    }
}

} // namespace Zentrok::StoryMachine
