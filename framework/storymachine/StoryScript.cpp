/*
 * Parses a JSON text into a list of story commands, turning both parser and conversion errors into
 * one exception type that carries the script id.
 */
#include "framework/storymachine/StoryScript.h"

#include "platform/core/Errors.h"

#include <nlohmann/json.hpp>

namespace Zentrok::StoryMachine {

StoryScript::StoryScript(std::string scriptId, std::string_view json) : id(std::move(scriptId)) {
    try {
        const auto document = nlohmann::json::parse(json);
        // A document without this key, or one that is not an object, yields an empty list, not an
        // error.
        if (const auto found = document.find("commands"); document.is_object() && found != document.end()) {
            platform::ReadJsonInto(*found, commands);
        }
    } catch (const nlohmann::json::exception& e) {
        throw platform::DataError("story script '" + id + "': " + e.what());
    } catch (const platform::DataError& e) {
        throw platform::DataError("story script '" + id + "': " + e.what());
    }
}

} // namespace Zentrok::StoryMachine
