#pragma once
// RecordDump: the state dump's "record" section: where the player stands (created, name, sex, level,
// money, chapter and section of the story due next). Null while no progress record exists.

#include <nlohmann/json.hpp> // the section

class RecordDump {
public:
    static constexpr const char* SectionName = "record";

    // Adds the section to the world being booted.
    static void Register();
    static nlohmann::ordered_json Capture();
};
