#pragma once
// IStoryEffectOneShot: an effect the "Fx" player fires once ("Fx_OneShot"); it advances the story itself.

#include <string>

namespace Zentrok::StoryMachine {

class StoryCommand;

class IStoryEffectOneShot {
public:
    static constexpr const char* ClassName = "IStoryEffectOneShot";
    virtual ~IStoryEffectOneShot() = default;

    virtual std::string EffectId() const = 0;
    virtual void OneShot(const StoryCommand& command) = 0;
};

} // namespace Zentrok::StoryMachine
