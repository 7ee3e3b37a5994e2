#pragma once
// StoryEventCommandExecutor: the executor "Event" and the registry of story event handlers in one. While
// enabled it is the service IStoryEventPlayer (registered before the executor, undone in the same order).
// It lives on a persistent object of the start-up preload list, so the curtain finds it on its first frame.
//
// "Event_Call": the handler registered under the target gets the command. Duration -1 goes on at once and
// does not wait for the handler; any other duration goes on that many seconds after the handler is done.

#include "framework/storymachine/IStoryEventPlayer.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"

#include <map>
#include <string>

namespace Zentrok::StoryMachine {

class IStoryEventHandler;

class StoryEventCommandExecutor final : public StoryCommandExecutorBase, public IStoryEventPlayer {
public:
    static constexpr const char* ClassName = "StoryEventCommandExecutor";
    static constexpr const char* Prefix = "Event";

    std::map<std::string, IStoryEventHandler*> eventHandlers;

    std::string PlayerId() const override { return Prefix; }
    ServiceKey ServiceId() const override { return ServiceKey::Of<IStoryEventPlayer>(); }

    void OnEnable() override;
    void OnDisable() override;

    void Execute(const StoryCommand& command) override;

    void AddStoryEventPlayer(IStoryEventHandler* handler) override;
    void RemoveStoryEventPlayer(IStoryEventHandler* handler) override;

    // Whether a handler is registered under the id.
    bool HasHandler(const std::string& eventId) const { return eventHandlers.contains(eventId); }

private:
    void CallEvent(const StoryCommand& command);
};

} // namespace Zentrok::StoryMachine
