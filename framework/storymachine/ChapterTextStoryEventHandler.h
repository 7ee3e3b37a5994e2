#pragma once
// ChapterTextStoryEventHandler: the story event "cptTxt", the chapter title. "CpEnter" shows the command's
// text and fades it in, "CpQuit" fades it out, each over 0.5 s, then calls back.

#include "framework/storymachine/GraphicStoryEventHandler.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

namespace Zentrok::StoryMachine {

class ChapterTextStoryEventHandler final : public GraphicStoryEventHandler {
public:
    static constexpr const char* ClassName = "ChapterTextStoryEventHandler";
    static constexpr const char* Id = "cptTxt";
    static constexpr const char* SampleTitle = "第一章 神殿的第一位信徒";

    // Set per scene.
    platform::Ref<platform::Text> cptTxt;

    std::string EventId() const override { return Id; }
    void Execute(const StoryCommand& command, Callback callback) override;
    // Shows a sample title, without a callback.
    void Test();

protected:
    platform::Graphic* FadedGraphic() const override;
};

} // namespace Zentrok::StoryMachine
