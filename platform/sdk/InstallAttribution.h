#pragma once
// InstallAttribution: a stand-in for an install-attribution SDK. Start records that tracking
// began (the developer key is kept to compare against, never logged or handed out); events logged
// after the start are recorded for tests and state dumps.
// Settings: "attribution": {"devKey": "...", "appId": "..."}.

#include <map>    // event values
#include <string> // ids
#include <vector> // the record

namespace platform {

struct AttributionOptions {
    bool debug = false; // logs each tracked event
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
