#include "platform/store/Prefs.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/store/SaveStore.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace platform {

namespace {

struct PrefsState {
    bool loaded = false;
    std::filesystem::path folder; // the data folder the values were read from
    OrderedJson values = OrderedJson::object();
};
PrefsState& S() {
    static PrefsState state;
    return state;
}

StaticReset prefsReset("Prefs", [] { Prefs::Reset(); });

void LoadFile(PrefsState& s) {
    s.values = OrderedJson::object();
    try {
        if (auto document = SaveStore::LoadDocument(Prefs::FileName)) {
            s.values = std::move(*document);
        }
    } catch (const SaveFileError& error) {
        Log::Warning(std::string("Prefs: ") + error.what() + "; moved aside as " + Prefs::FileName +
                     ".damaged, starting empty");
        try {
            SaveStore::MoveAside(Prefs::FileName, ".damaged");
        } catch (const SaveFileError& moveError) {
            // The next change overwrites the damaged file; nothing more can be kept of it.
            Log::Error(std::string("Prefs: ") + moveError.what());
        }
    }
}

// The values of the current data folder; a changed folder (a test, the runner) is read afresh.
OrderedJson& Values() {
    auto& s = S();
    std::filesystem::path folder = SaveStore::DataFolder();
    if (!s.loaded || folder != s.folder) {
        s.folder = folder;
        LoadFile(s);
        s.loaded = true;
    }
    return s.values;
}

const OrderedJson* Find(const std::string& key) {
    const OrderedJson& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Store(const std::string& key, OrderedJson value) {
    Values()[key] = std::move(value);
    Prefs::Save();
}

} // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const OrderedJson* value = Find(key);
    if (value == nullptr || !value->is_number_integer()) {
        return defaultValue;
    }
    if (value->is_number_unsigned()) {
        auto u = value->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : defaultValue;
    }
    auto i = value->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(i);
}

void Prefs::SetInt(const std::string& key, int value) {
    Store(key, value);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const OrderedJson* value = Find(key);
    if (value == nullptr || !value->is_number_float()) {
        return defaultValue;
    }
    try {
        return ReadJson<float>(*value);
    } catch (const JsonTypeError&) {
        return defaultValue;
    }
}

void Prefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        throw ArgumentError("Prefs::SetFloat: '" + key + "' must be a finite number");
    }
    Store(key, WriteJson(value));
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const OrderedJson* value = Find(key);
    if (value == nullptr || !value->is_string()) {
        return defaultValue;
    }
    return value->get<std::string>();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) {
        Save();
    }
}

void Prefs::DeleteAll() {
    Values() = OrderedJson::object();
    Save();
}

void Prefs::Save() {
    SaveStore::SaveDocument(FileName, Values());
}

void Prefs::Reset() {
    S() = PrefsState{};
}

} // namespace platform
