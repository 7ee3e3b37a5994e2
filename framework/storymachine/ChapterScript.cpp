#include "framework/storymachine/ChapterScript.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view fileName, const std::string& what) {
    throw DataError(std::string(fileName) + ": " + what);
}

std::string StoryName(std::size_t index, const std::string& key) {
    return key.empty() ? Format("story {0}", index) : Format("story \"{0}\" (story {1})", key, index);
}

std::string JsonProblem(const std::exception& e) {
    const auto* typed = dynamic_cast<const JsonTypeError*>(&e);
    if (typed == nullptr) {
        return e.what();
    }
    return typed->Path().empty() ? typed->Detail() : typed->Path() + ": " + typed->Detail();
}

// A wait longer than this is a slip of the pen (1e30 for 1.0), and the player would be stuck behind it.
constexpr float LongestWait = 3600;

bool TooLong(float seconds) {
    return !(seconds <= LongestWait);
}

// Why the command's duration or a typing delay of its line cannot be waited for; empty when both can.
std::string TimeProblem(const StoryCommand& command) {
    if (TooLong(command.duration)) {
        return Format("duration {0} s is longer than an hour", command.duration);
    }
    static const std::string open = "<delay=";
    for (std::size_t at = command.text.find(open); at != std::string::npos; at = command.text.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        const std::size_t end = command.text.find('>', start);
        float delay = 0;
        if (end != std::string::npos && TryParseFloat(command.text.substr(start, end - start), delay) &&
            TooLong(delay)) {
            return Format("the typing delay {0} s of its line is longer than an hour", delay);
        }
    }
    return {};
}

StoryCommandSet ReadStory(std::string_view fileName, std::size_t index, const Json& story) {
    StoryCommandSet set;
    if (!story.is_object()) {
        Fail(fileName, StoryName(index, "") + ": a story is an object with \"key\" and \"entity\"");
    }
    if (const auto key = story.find("key"); key != story.end()) {
        if (!key->is_string()) {
            Fail(fileName, StoryName(index, "") + ": \"key\" is not a text");
        }
        set.key = key->get<std::string>();
    }
    const auto entity = story.find("entity");
    if (entity == story.end()) {
        return set;
    }
    if (!entity->is_array()) {
        Fail(fileName, StoryName(index, set.key) + ": \"entity\" is not an array");
    }
    set.entity.reserve(entity->size());
    for (std::size_t i = 0; i < entity->size(); ++i) {
        StoryCommand command;
        try {
            ReadJsonInto((*entity)[i], command);
        } catch (const DataError& e) {
            Fail(fileName, StoryName(index, set.key) + Format(", command {0}: ", i) + JsonProblem(e));
        }
        if (const std::string problem = TimeProblem(command); !problem.empty()) {
            Fail(fileName, StoryName(index, set.key) + Format(", command {0} ({1}): ", i, command.key) + problem);
        }
        set.entity.push_back(std::move(command));
    }
    return set;
}
} // namespace

std::vector<StoryCommandSet> ChapterScript::Parse(std::string_view fileName, std::string_view text) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        Fail(fileName, std::string("not JSON: ") + e.what());
    }
    if (!document.is_object()) {
        Fail(fileName, "a chapter script is one object with the array \"commands\"");
    }
    const auto commands = document.find("commands");
    if (commands == document.end()) {
        Fail(fileName, "no \"commands\" array");
    }
    if (!commands->is_array()) {
        Fail(fileName, "\"commands\" is not an array");
    }
    std::vector<StoryCommandSet> stories;
    stories.reserve(commands->size());
    for (std::size_t i = 0; i < commands->size(); ++i) {
        stories.push_back(ReadStory(fileName, i, (*commands)[i]));
    }
    return stories;
}

} // namespace Zentrok::StoryMachine
