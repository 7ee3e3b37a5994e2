#pragma once
// StoryEventHandlerLink: a handler's place in the story event registry. Join() adds it to the registry
// registered now; Leave() takes it out again, only if it is still in that same registry (a registry gone
// first has nothing to take back).

#include <string>

namespace Zentrok::StoryMachine {

class IStoryEventHandler;
class IStoryEventPlayer;

class StoryEventHandlerLink {
public:
    explicit StoryEventHandlerLink(IStoryEventHandler& owner) : handler(owner) {}

    // False when no registry is registered; a duplicate id throws the registry's error.
    bool Join();
    void Leave();
    bool Joined() const { return registry != nullptr; }

private:
    IStoryEventHandler& handler;
    IStoryEventPlayer* registry = nullptr;
};

} // namespace Zentrok::StoryMachine
