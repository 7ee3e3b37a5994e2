#pragma once
// IStoryEventHandler: a named story effect ("cptTxt", "white", "black") that an "Event_Call" command hands
// its command to. The handler calls `callback` when it is done; an empty callback means the story does
// not wait for it.

#include <functional>
#include <string>

namespace Zentrok::StoryMachine {

class StoryCommand;

class IStoryEventHandler {
public:
    static constexpr const char* ClassName = "IStoryEventHandler";
    using Callback = std::function<void()>;

    virtual ~IStoryEventHandler() = default;

    // The name the handler is called by (the command's target).
    virtual std::string EventId() const = 0;
    virtual void Execute(const StoryCommand& command, Callback callback) = 0;
    // How the registry's messages name it.
    virtual std::string HandlerText() const { return EventId(); }
};

} // namespace Zentrok::StoryMachine
