#pragma once
// IStoryCommandExecutor: plays the story commands of one key prefix ("Panel", "Role", ...).

#include <nlohmann/json.hpp>

#include <string>

namespace Zentrok::StoryMachine {

class StoryCommand;

class IStoryCommandExecutor {
public:
    static constexpr const char* ClassName = "IStoryCommandExecutor";
    virtual ~IStoryCommandExecutor() = default;

    // The prefix it serves.
    virtual std::string PlayerId() const = 0;
    // Plays the command. Copy what must outlive the call: the reference is the machine's.
    virtual void Execute(const StoryCommand& command) = 0;
    // What it shows or plays now, for the state dump's "stage" (null: nothing to show).
    virtual nlohmann::ordered_json DumpStage() const { return nullptr; }
};

} // namespace Zentrok::StoryMachine
