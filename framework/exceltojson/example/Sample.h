#pragma once
// Sample: an example record with an array field.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Zentrok::ExcelToJson::Example {

struct Sample {
    std::string id;
    std::vector<std::string> skill;
};

void from_json(const nlohmann::ordered_json& json, Sample& sample);

} // namespace Zentrok::ExcelToJson::Example
