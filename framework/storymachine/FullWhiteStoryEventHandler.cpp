#include "framework/storymachine/FullWhiteStoryEventHandler.h"

#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Strings.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace Zentrok::StoryMachine {

platform::Graphic* FullWhiteStoryEventHandler::FadedGraphic() const {
    return white.Get();
}

void FullWhiteStoryEventHandler::Execute(const StoryCommand& command, Callback callback) {
    const std::string argument = command.Args().empty() ? std::string() : command.Args().front();
    float opacity = 0;
    if (argument == "f") {
        SetAlphaNow(0, callback);
    } else if (platform::TryParseFloat(argument, opacity) && std::isfinite(opacity)) {
        FadeTo(opacity, std::move(callback));
    } else {
        Unknown("Event white 的參數錯誤", command, callback);
    }
}

} // namespace Zentrok::StoryMachine
