/*
 * Ties an executor's registration to its enabled state and lets any executor ask for the next
 * command through the static machine pointer. A flag pairs each removal with an earlier add,
 * because the machine removes by prefix alone.
 */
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

void StoryCommandExecutorBase::ProcessNext(float delay) {
    if (machine != nullptr) {
        machine->ProcessNextStoryCommand(delay);
    }
}

void StoryCommandExecutorBase::ProcessNextByDuration(float duration) {
    // Any negative value except exactly -1 asks for nothing, just as 0 does, so the command itself
    // must then move the story on.
    if (duration > 0) {
        ProcessNext(duration);
    } else if (duration == -1) {
        ProcessNext(0);
    }
}

} // namespace Zentrok::StoryMachine
