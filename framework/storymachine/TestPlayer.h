#pragma once
// TestPlayer: the executor of "Test", a placeholder of the framework's kit: every command fails as not
// implemented (and the machine logs and skips it).

#include "framework/storymachine/StoryCommandExecutorBase.h"

namespace Zentrok::StoryMachine {

class TestPlayer final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "TestPlayer";
    static constexpr const char* Prefix = "Test";

    std::string PlayerId() const override { return Prefix; }
    void Execute(const StoryCommand& command) override;
};

} // namespace Zentrok::StoryMachine
