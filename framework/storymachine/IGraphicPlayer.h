#pragma once
// IGraphicPlayer: what a picture of the "Scene" player calls back: the story's advance and its own recycling.

namespace Zentrok::StoryMachine {

class IGraphic;

class IGraphicPlayer {
public:
    static constexpr const char* ClassName = "IGraphicPlayer";
    virtual ~IGraphicPlayer() = default;

    virtual void ProcessNextStoryCommand(float duration) = 0;
    // The picture has left the stage and may be used again.
    virtual void RecycleWith(IGraphic& role) = 0;
};

} // namespace Zentrok::StoryMachine
