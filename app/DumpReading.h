#pragma once
// DumpReading: lenient reads of a state dump's members for the runner's players (autoplay, soak): a member
// that is missing or of another type reads as nothing, since a section may be absent in another scene.

#include "platform/host/StateDump.h"

#include <string>

namespace runner::dump {

using Json = platform::StateDump::Json;

inline const Json& Member(const Json& json, const char* key) {
    static const Json none;
    if (!json.is_object()) {
        return none;
    }
    const auto it = json.find(key);
    return it != json.end() ? *it : none;
}

inline int Int(const Json& json, const char* key, int fallback = 0) {
    const Json& value = Member(json, key);
    return value.is_number() ? value.get<int>() : fallback;
}

inline bool Flag(const Json& json, const char* key) {
    const Json& value = Member(json, key);
    return value.is_boolean() && value.get<bool>();
}

inline std::string Text(const Json& json, const char* key) {
    const Json& value = Member(json, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace runner::dump
