#pragma once
// Settings: the game's `settings.json` in the assets folder (keys, placement ids, addresses,
// simulation defaults), read once per world. Values are found by JSON pointer ("/ads/appKey") or
// dotted key ("ads.appKey", "ads.list.0"). A missing file reads as empty, so every getter gives
// its default; a malformed file, or a value of the wrong type, is a DataError naming the file.

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Settings {
public:
    static std::string FilePath();
    static const nlohmann::json& Document();

    // Null when absent.
    static const nlohmann::json* Find(const std::string& path);
    static bool Has(const std::string& path);
    static std::string GetString(const std::string& path, const std::string& fallback = {});
    static int GetInt(const std::string& path, int fallback = 0);
    static double GetDouble(const std::string& path, double fallback = 0);
    static bool GetBool(const std::string& path, bool fallback = false);

    // Sets a value in memory only, over what the file says, for this world (tests, runner flags).
    static void Set(const std::string& path, nlohmann::json value);
    // Reads the file again on next use (keeping values given with Set).
    static void Reload();
    static void Reset();
};

} // namespace platform
