#pragma once
// StoryCommandSet: one story of a chapter script, its id ("8-5") and its commands in playing order.

#include "framework/storymachine/StoryCommand.h"
#include "platform/store/JsonFields.h"

#include <string>
#include <vector>

namespace Zentrok::StoryMachine {

class StoryCommandSet {
public:
    std::string key;
    std::vector<StoryCommand> entity;

    const std::string& Key() const { return key; }
    const std::vector<StoryCommand>& Commands() const { return entity; }

    JSON_FIELDS(key, entity)
};

} // namespace Zentrok::StoryMachine
