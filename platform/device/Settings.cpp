#include "platform/device/Settings.h"

#include "platform/core/Errors.h"
#include "platform/core/Statics.h"
#include "platform/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {
struct SettingsState {
    bool loaded = false;
    std::string folder;
    nlohmann::json document = nlohmann::json::object();
    std::vector<std::pair<nlohmann::json::json_pointer, nlohmann::json>> overrides;
};
SettingsState& S() {
    static SettingsState state;
    return state;
}

StaticReset reset("Settings", [] { Settings::Reset(); });

nlohmann::json::json_pointer Pointer(const std::string& path) {
    if (!path.empty() && path.front() == '/') {
        try {
            return nlohmann::json::json_pointer(path);
        } catch (const nlohmann::json::exception& e) {
            throw ArgumentError("settings path \"" + path + "\" is not a JSON pointer: " + e.what());
        }
    }
    nlohmann::json::json_pointer pointer;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (key.empty()) {
            throw ArgumentError("settings key \"" + path + "\" has an empty part");
        }
        pointer /= key;
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return pointer;
}

nlohmann::json Read(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return nlohmann::json::object();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw DataError("settings '" + file + "' cannot be read");
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw DataError("settings '" + file + "' is not valid JSON: " + e.what());
    }
    if (!doc.is_object()) {
        throw DataError("settings '" + file + "' must be a JSON object");
    }
    return doc;
}

[[noreturn]] void WrongType(const std::string& path, const char* wanted) {
    throw DataError("settings '" + Settings::FilePath() + "': \"" + path + "\" must be " + wanted);
}
} // namespace

std::string Settings::FilePath() {
    return (fs::path(Resources::AssetsFolder()) / "settings.json").string();
}

const nlohmann::json& Settings::Document() {
    auto& s = S();
    if (!s.loaded || s.folder != Resources::AssetsFolder()) {
        s.document = Read(FilePath());
        s.folder = Resources::AssetsFolder();
        s.loaded = true;
        for (const auto& [pointer, value] : s.overrides) {
            s.document[pointer] = value;
        }
    }
    return s.document;
}

const nlohmann::json* Settings::Find(const std::string& path) {
    const auto& doc = Document();
    auto pointer = Pointer(path);
    try {
        return doc.contains(pointer) ? &doc.at(pointer) : nullptr;
    } catch (const nlohmann::json::exception&) {
        return nullptr; // a key into an array, an index into an object
    }
}

bool Settings::Has(const std::string& path) {
    return Find(path) != nullptr;
}

std::string Settings::GetString(const std::string& path, const std::string& fallback) {
    const auto* v = Find(path);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_string()) {
        WrongType(path, "text");
    }
    return v->get<std::string>();
}

int Settings::GetInt(const std::string& path, int fallback) {
    const auto* v = Find(path);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_number_integer() || v->get<long long>() < std::numeric_limits<int>::min() ||
        v->get<long long>() > std::numeric_limits<int>::max()) {
        WrongType(path, "a whole number");
    }
    return v->get<int>();
}

double Settings::GetDouble(const std::string& path, double fallback) {
    const auto* v = Find(path);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_number()) {
        WrongType(path, "a number");
    }
    return v->get<double>();
}

bool Settings::GetBool(const std::string& path, bool fallback) {
    const auto* v = Find(path);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_boolean()) {
        WrongType(path, "true or false");
    }
    return v->get<bool>();
}

void Settings::Set(const std::string& path, nlohmann::json value) {
    auto pointer = Pointer(path);
    Document();
    try {
        S().document[pointer] = value;
    } catch (const nlohmann::json::exception& e) {
        throw ArgumentError("settings path \"" + path + "\" cannot be set: " + e.what());
    }
    S().overrides.emplace_back(pointer, std::move(value));
}

void Settings::Reload() {
    S().loaded = false;
}

void Settings::Reset() {
    S() = SettingsState{};
}

} // namespace platform
