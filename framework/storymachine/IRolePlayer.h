#pragma once
// IRolePlayer: what a role of the framework's kit would call back on its player. No executor of the game
// implements it; the kit's role takes its advance as a callback instead.

namespace Zentrok::StoryMachine {

class IRole;

class IRolePlayer {
public:
    static constexpr const char* ClassName = "IRolePlayer";
    virtual ~IRolePlayer() = default;

    virtual void ProcessNextStoryCommand(float delay) = 0;
    virtual void RecycleWith(IRole& role) = 0;
};

} // namespace Zentrok::StoryMachine
