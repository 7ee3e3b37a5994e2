#pragma once
// Character: an example record a receiver fills from a converted sheet (numbers arrive as text).

#include <nlohmann/json.hpp>

#include <string>

namespace Zentrok::ExcelToJson::Example {

struct Character {
    std::string name;
    std::string job;
    int level = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int like = 0;
};

// Members the document names replace the fields; the others keep their values. Throws
// nlohmann::json::exception for a number field whose text is not a number.
void from_json(const nlohmann::ordered_json& json, Character& character);

} // namespace Zentrok::ExcelToJson::Example
