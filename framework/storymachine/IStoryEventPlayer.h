#pragma once
// IStoryEventPlayer: the registry of story event handlers, registered under this type while the "Event"
// executor is enabled.

#include "framework/services/IService.h"

namespace Zentrok::StoryMachine {

class IStoryEventHandler;

class IStoryEventPlayer : public IService {
public:
    static constexpr const char* ClassName = "IStoryEventPlayer";

    // Throws InvalidOperationError "事件觀察者對象已存在，無法新增 : " + the handler for an id taken already.
    virtual void AddStoryEventPlayer(IStoryEventHandler* handler) = 0;
    // Throws InvalidOperationError "事件觀察者不存在，無法移除 : " + the handler for an id not registered.
    virtual void RemoveStoryEventPlayer(IStoryEventHandler* handler) = 0;
};

} // namespace Zentrok::StoryMachine
