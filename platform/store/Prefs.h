#pragma once
// Prefs: stored preferences (int, float, string by key) in one JSON file, "prefs.json" in the data folder.
// Every change is written at once, the same safe way as save files. A damaged file is moved aside as
// "prefs.json.damaged" with a warning, and preferences start empty.

#include <string>

namespace platform {

class Prefs {
public:
    static constexpr const char* FileName = "prefs.json";

    // A key stored with another type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    // Throws ArgumentError for NaN or an infinity: JSON has no number for them.
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file again (every change already does).
    static void Save();

    // Drops what was read; the next use reads the file from the current data folder.
    static void Reset();
};

} // namespace platform
