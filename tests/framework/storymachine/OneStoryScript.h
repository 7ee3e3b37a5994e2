#pragma once
// OneStoryScript: a chapter script holding one story "s" made of the given commands, as its JSON text.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace story_test_support {

struct Cmd {
    std::string key;
    std::string target;
    std::vector<std::string> arguments;
    float duration = 0;
    std::string text;
};

inline constexpr const char* OneStoryKey = "s";

inline std::string OneStoryScript(const std::vector<Cmd>& commands) {
    nlohmann::json entity = nlohmann::json::array();
    for (const Cmd& c : commands) {
        entity.push_back({{"key", c.key},
                          {"target", c.target},
                          {"arguments", c.arguments},
                          {"duration", c.duration},
                          {"text", c.text}});
    }
    return nlohmann::json{{"commands", {{{"key", OneStoryKey}, {"entity", entity}}}}}.dump();
}

} // namespace story_test_support
