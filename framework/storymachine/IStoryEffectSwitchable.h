#pragma once
// IStoryEffectSwitchable: an effect the "Fx" player turns on and off ("Fx_On", "Fx_Off"); it advances the
// story itself.

#include <string>

namespace Zentrok::StoryMachine {

class StoryCommand;

class IStoryEffectSwitchable {
public:
    static constexpr const char* ClassName = "IStoryEffectSwitchable";
    virtual ~IStoryEffectSwitchable() = default;

    virtual std::string EffectId() const = 0;
    virtual void TurnOn(const StoryCommand& command) = 0;
    virtual void TurnOff(const StoryCommand& command) = 0;
};

} // namespace Zentrok::StoryMachine
