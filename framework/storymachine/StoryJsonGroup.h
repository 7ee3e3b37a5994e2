#pragma once
// StoryJsonGroup: the chapter scripts of one language, chapter c at index c - 1.

#include "platform/scene/Resources.h"

#include <memory>
#include <vector>

namespace Zentrok::StoryMachine {

class StoryJsonGroup {
public:
    std::vector<std::shared_ptr<platform::TextAsset>> storyJson;
};

} // namespace Zentrok::StoryMachine
