#pragma once
// IStoryEffectPlayer: the service effects register with, to be played by the "Fx" commands of their id.

#include "framework/services/IService.h"

namespace Zentrok::StoryMachine {

class IStoryEffectOneShot;
class IStoryEffectSwitchable;

class IStoryEffectPlayer : public IService {
public:
    static constexpr const char* ClassName = "IStoryEffectPlayer";

    // An id that is present already throws; removing an absent one does nothing. The player keeps the effect
    // by address: an effect removes itself before it is destroyed.
    virtual void AddEffectOneShot(IStoryEffectOneShot& effect) = 0;
    virtual void RemoveEffectOneShot(IStoryEffectOneShot& effect) = 0;
    virtual void AddEffectSwitchable(IStoryEffectSwitchable& effect) = 0;
    virtual void RemoveEffectSwitchable(IStoryEffectSwitchable& effect) = 0;
};

} // namespace Zentrok::StoryMachine
