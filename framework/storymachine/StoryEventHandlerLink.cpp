/*
 * Remembers the registry a handler was added to, so that leaving touches that one only. The
 * pointer is set after the add succeeds, so a throw leaves the link unjoined, and it is compared
 * with the current service before use, since the old registry may be gone.
 */
#include "framework/storymachine/StoryEventHandlerLink.h"

#include "framework/services/Engine.h"
#include "framework/storymachine/IStoryEventHandler.h"
#include "framework/storymachine/IStoryEventPlayer.h"

namespace Zentrok::StoryMachine {

bool StoryEventHandlerLink::Join() {
    auto* found = Engine::GetService<IStoryEventPlayer>();
    if (found == nullptr) {
        return false;
    }
    found->AddStoryEventPlayer(&handler);
    registry = found;
    return true;
}

void StoryEventHandlerLink::Leave() {
    if (registry != nullptr && Engine::GetService<IStoryEventPlayer>() == registry) {
        registry->RemoveStoryEventPlayer(&handler);
    }
    registry = nullptr;
}

} // namespace Zentrok::StoryMachine
