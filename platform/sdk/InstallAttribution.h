#pragma once
// InstallAttribution: a stand-in for an install-attribution SDK. Start records that tracking
// began (the developer key is kept to compare against, never logged or handed out); events logged
// after the start are recorded for tests and state dumps. Like a real one it hands out an attribution
// id for the install before it starts (made from the wall clock on first use, kept for the world).
// Settings: "attribution": {"devKey": "...", "appId": "..."}.

#include <map>
#include <string>
#include <vector>

namespace platform {

struct AttributionOptions {
    bool debug = false; // logs each tracked event
    // The scene object that receives the SDK's callbacks.
    std::string callbackObject;
    // Device identifiers collected with the install.
    bool collectAndroidId = false;
    bool collectImei = false;
};

class InstallAttribution {
public:
    static void Start(const std::string& devKey, const std::string& appId, const std::string& customerId = {},
                      AttributionOptions options = {});
    // Start with the key and app id from settings.
    static void StartFromSettings(const std::string& customerId = {}, AttributionOptions options = {});
    static bool IsStarted();
    static const std::string& AppId();
    static const std::string& CustomerId();
    static long StartFrame();
    static bool KeyMatches(const std::string& candidate);
    static const AttributionOptions& Options();
    // "<milliseconds since 1970>-<19 digits>", the same for every call in a world.
    static const std::string& AttributionId();

    using Values = std::map<std::string, std::string>;
    static void LogEvent(const std::string& name, const Values& values = {});
    struct TrackedEvent {
        std::string name;
        Values values;
        long frame = 0;
    };
    static const std::vector<TrackedEvent>& Events();

    static void Reset();
};

} // namespace platform
