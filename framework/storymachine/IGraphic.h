#pragma once
// IGraphic: a picture on the stage of the "Scene" player. It advances the story itself, through its player.

namespace platform {
class RectTransform;
}

namespace Zentrok::StoryMachine {

class IGraphicPlayer;
class StoryCommand;

class IGraphic {
public:
    static constexpr const char* ClassName = "IGraphic";
    virtual ~IGraphic() = default;

    virtual void Setup(IGraphicPlayer& player) = 0;
    virtual void SetParent(platform::RectTransform* parent) = 0;
    virtual void EnterStory(const StoryCommand& command) = 0;
    virtual void MakeMotion(const StoryCommand& command) = 0;
    virtual void CallEvent(const StoryCommand& command) = 0;
    virtual void QuitStory(const StoryCommand& command) = 0;
};

} // namespace Zentrok::StoryMachine
