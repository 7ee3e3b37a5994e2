#pragma once
// FullWhiteStoryEventHandler: the story event "white", a full-screen white image. A number fades it to that
// opacity over 0.5 s, "f" clears it at once; then it calls back.

#include "framework/storymachine/GraphicStoryEventHandler.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
}

namespace Zentrok::StoryMachine {

class FullWhiteStoryEventHandler final : public GraphicStoryEventHandler {
public:
    static constexpr const char* ClassName = "FullWhiteStoryEventHandler";
    static constexpr const char* Id = "white";

    // Set per scene.
    platform::Ref<platform::Image> white;

    std::string EventId() const override { return Id; }
    void Execute(const StoryCommand& command, Callback callback) override;

protected:
    platform::Graphic* FadedGraphic() const override;
};

} // namespace Zentrok::StoryMachine
