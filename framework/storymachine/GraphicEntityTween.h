#pragma once
// GraphicEntityTween: the kit's picture for the "Scene" player, an image under a parent. It keeps its player
// and its parent; its story operations are not written yet and fail as not implemented (the machine logs
// and skips them).

#include "framework/storymachine/IGraphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class RectTransform;
} // namespace platform

namespace Zentrok::StoryMachine {

class GraphicEntityTween final : public platform::Component, public IGraphic {
public:
    static constexpr const char* ClassName = "GraphicEntityTween";

    platform::Ref<platform::Image> entity;
    platform::Ref<platform::RectTransform> parent;
    IGraphicPlayer* player = nullptr;

    void Setup(IGraphicPlayer& input) override { player = &input; }
    void SetParent(platform::RectTransform* input) override;
    void EnterStory(const StoryCommand& command) override;
    void MakeMotion(const StoryCommand& command) override;
    void CallEvent(const StoryCommand& command) override;
    void QuitStory(const StoryCommand& command) override;
};

} // namespace Zentrok::StoryMachine
