#pragma once
// StoryJsonGroup: the chapter scripts of one language, chapter c at index c - 1.

#include "platform/scene/Resources.h" // text assets

#include <memory> // shared assets
#include <vector> // one per chapter

namespace Zentrok::StoryMachine {

class StoryJsonGroup {
public:
    std::vector<std::shared_ptr<platform::TextAsset>> storyJson;
};

} // namespace Zentrok::StoryMachine
