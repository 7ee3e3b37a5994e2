#include "framework/exceltojson/example/JsonReceiverExample.h"

#include "platform/core/Log.h"

#include <charconv>

namespace Zentrok::ExcelToJson::Example {

namespace {

// Every value of a converted document is text; numbers are read from it, and an empty cell leaves the field.
void ReadInt(const nlohmann::ordered_json& json, const char* key, int& field) {
    auto found = json.find(key);
    if (found == json.end()) {
        return;
    }
    if (found->is_number_integer()) {
        field = found->get<int>();
        return;
    }
    const std::string& text = found->get_ref<const std::string&>();
    if (text.empty()) {
        return;
    }
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
        throw nlohmann::json::other_error::create(
            501, "\"" + std::string(key) + "\" is not an integer: \"" + text + "\"", &json);
    }
    field = value;
}

void ReadText(const nlohmann::ordered_json& json, const char* key, std::string& field) {
    auto found = json.find(key);
    if (found != json.end()) {
        field = found->get<std::string>();
    }
}

} // namespace

void from_json(const nlohmann::ordered_json& json, Character& character) {
    ReadText(json, "name", character.name);
    ReadText(json, "job", character.job);
    ReadInt(json, "level", character.level);
    ReadInt(json, "hp", character.hp);
    ReadInt(json, "atk", character.atk);
    ReadInt(json, "def", character.def);
    ReadInt(json, "like", character.like);
}

void from_json(const nlohmann::ordered_json& json, Skill& skill) {
    ReadText(json, "id", skill.id);
}

void from_json(const nlohmann::ordered_json& json, Sample& sample) {
    ReadText(json, "id", sample.id);
    auto found = json.find("skill");
    if (found != json.end()) {
        sample.skill = found->get<std::vector<std::string>>();
    }
}

void from_json(const nlohmann::ordered_json& json, SampleGroup& group) {
    auto key = json.find("key");
    if (key != json.end()) {
        group.SetKey(key->get<std::string>());
    }
    auto entity = json.find("entity");
    if (entity != json.end()) {
        group.SetEntity(entity->get<std::vector<Sample>>());
    }
}

void JsonReceiverExample::OnJsonDataReceived(const std::string& json) {
    platform::Log::Info("Completed:\n" + json);
}

} // namespace Zentrok::ExcelToJson::Example
