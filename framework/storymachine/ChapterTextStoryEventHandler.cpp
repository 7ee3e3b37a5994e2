#include "framework/storymachine/ChapterTextStoryEventHandler.h"

#include "framework/storymachine/StoryCommand.h"
#include "platform/ui/Text.h"

namespace Zentrok::StoryMachine {

platform::Graphic* ChapterTextStoryEventHandler::FadedGraphic() const {
    return cptTxt.Get();
}

void ChapterTextStoryEventHandler::Execute(const StoryCommand& command, Callback callback) {
    const std::string argument = command.Args().empty() ? std::string() : command.Args().front();
    if (argument == "CpEnter") {
        if (cptTxt) {
            cptTxt->text = command.Text();
        }
        FadeTo(1, std::move(callback));
    } else if (argument == "CpQuit") {
        FadeTo(0, std::move(callback));
    } else {
        Unknown("Event cptTxt 的參數錯誤", command, callback);
    }
}

void ChapterTextStoryEventHandler::Test() {
    StoryCommand command;
    command.key = "Event_Call";
    command.target = Id;
    command.arguments = {"CpEnter"};
    command.text = SampleTitle;
    Execute(command, {});
}

} // namespace Zentrok::StoryMachine
