#pragma once
// Skill: an example record with a single field.

#include <nlohmann/json.hpp>

#include <string>

namespace Zentrok::ExcelToJson::Example {

struct Skill {
    std::string id;
};

void from_json(const nlohmann::ordered_json& json, Skill& skill);

} // namespace Zentrok::ExcelToJson::Example
