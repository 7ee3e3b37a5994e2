#pragma once
// StoryCommandError: a story command whose arguments its executor cannot use (missing, or not a number).
// The story machine logs the command with the reason and goes on with the next command.

#include "platform/core/Errors.h"

namespace Zentrok::StoryMachine {

class StoryCommandError : public platform::ArgumentError {
public:
    using platform::ArgumentError::ArgumentError;
};

} // namespace Zentrok::StoryMachine
