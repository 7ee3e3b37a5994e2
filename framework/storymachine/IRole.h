#pragma once
// IRole: a character on the story's stage, driven by the role executor.

#include <functional>
#include <string>

namespace platform {
class Transform;
}

namespace Zentrok::StoryMachine {

class StoryCommand;

class IRole {
public:
    static constexpr const char* ClassName = "IRole";
    virtual ~IRole() = default;

    virtual std::string Id() const = 0;
    virtual void SetId(const std::string& id) = 0;
    // `processNextCommand` is the executor's advance, called when an animation of a duration-0 command ends.
    virtual void Setup(std::function<void()> processNextCommand) = 0;
    virtual void SetOrder(int order) = 0;
    virtual void SetParent(platform::Transform* parent) = 0;
    virtual void EnterStory(const StoryCommand& command) = 0;
    virtual void SwitchIllus(const StoryCommand& command) = 0;
    virtual void MakeMotion(const StoryCommand& command) = 0;
    virtual void CallEvent(const StoryCommand& command) = 0;
    // `onQuit` recycles the role once it has left.
    virtual void QuitStory(const StoryCommand& command, std::function<void(IRole&)> onQuit) = 0;
    virtual void Dispose() = 0;
};

} // namespace Zentrok::StoryMachine
