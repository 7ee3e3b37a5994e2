/*
 * Looks up a story event handler by the command's target and settles who moves the story on
 * afterwards: this executor at once, or the callback handed to the handler. A missing handler
 * throws, which the machine turns into a logged skip; an unknown operation asks for that skip
 * directly. Handlers are held by plain pointer and must be removed while they still exist.
 */
#include "framework/storymachine/StoryEventCommandExecutor.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryEventHandler.h"
#include "framework/storymachine/IStoryMachine.h"
#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace Zentrok::StoryMachine {

namespace {
// Through the static machine: a handler may call back after this executor is gone.
void GoOn(float delay) {
    if (StoryCommandExecutorBase::machine != nullptr) {
        StoryCommandExecutorBase::machine->ProcessNextStoryCommand(delay);
    }
}
} // namespace

void StoryEventCommandExecutor::OnEnable() {
    Engine::AddService(this);
    StoryCommandExecutorBase::OnEnable();
}

void StoryEventCommandExecutor::OnDisable() {
    if (Engine::GetService<IStoryEventPlayer>() == this) {
        Engine::RemoveService(this);
    }
    StoryCommandExecutorBase::OnDisable();
}

void StoryEventCommandExecutor::Execute(const StoryCommand& command) {
    if (command.Suffix() == "Call") {
        CallEvent(command);
        return;
    }
    // Nothing would ever move the story on past an operation nobody plays.
    if (machine != nullptr) {
        machine->Utils().SkipBrokenCommand(command, "\"Event\" knows only \"Call\"");
    }
}

void StoryEventCommandExecutor::CallEvent(const StoryCommand& command) {
    const auto found = eventHandlers.find(command.Target());
    if (found == eventHandlers.end()) {
        throw platform::KeyNotFoundError(
            "The given key '" + command.Target() +
            "' was not present in the dictionary. (no story event handler: " + command.ToString() + ")");
    }
    const float duration = command.Duration();
    if (duration == -1) {
        // The empty callback leaves the advance to the next line. Should the handler throw, that
        // line is not reached and the machine's skip is the one advance.
        found->second->Execute(command, {});
        GoOn(0);
        return;
    }
    // The duration is captured by value and this executor not at all, so the callback may outlive
    // it. With 1.5 the next command comes 1.5 seconds after the handler calls back.
    found->second->Execute(command, [duration] { GoOn(duration); });
}

void StoryEventCommandExecutor::AddStoryEventPlayer(IStoryEventHandler* handler) {
    if (!eventHandlers.emplace(handler->EventId(), handler).second) {
        throw platform::InvalidOperationError("事件觀察者對象已存在，無法新增 : " + handler->HandlerText());
    }
}

void StoryEventCommandExecutor::RemoveStoryEventPlayer(IStoryEventHandler* handler) {
    // Erasing goes by id alone, so a handler should come here only after its own add succeeded.
    if (eventHandlers.erase(handler->EventId()) == 0) {
        throw platform::InvalidOperationError("事件觀察者不存在，無法移除 : " + handler->HandlerText());
    }
}

} // namespace Zentrok::StoryMachine
