#include "platform/sdk/InstallAttribution.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"

#include <utility>

namespace platform {

namespace {
struct AttributionState {
    bool started = false;
    std::string devKey;
    std::string appId;
    std::string customerId;
    long startFrame = -1;
    AttributionOptions options;
    std::vector<InstallAttribution::TrackedEvent> events;
};
std::string& IdOfInstall() {
    static std::string id;
    return id;
}
AttributionState& S() {
    static AttributionState state;
    return state;
}

StaticReset reset("InstallAttribution", [] { InstallAttribution::Reset(); });
} // namespace

void InstallAttribution::Start(const std::string& devKey, const std::string& appId, const std::string& customerId,
                               AttributionOptions options) {
    auto& s = S();
    if (s.started) {
        Log::Warning("InstallAttribution: already started");
        return;
    }
    if (devKey.empty() || appId.empty()) {
        Log::Error("InstallAttribution: a developer key and an app id are needed to start");
        return;
    }
    s = AttributionState{true, devKey, appId, customerId, Time::frameCount, std::move(options), {}};
    Log::Info("InstallAttribution: started for app " + appId);
}

void InstallAttribution::StartFromSettings(const std::string& customerId, AttributionOptions options) {
    Start(Settings::GetString("attribution.devKey"), Settings::GetString("attribution.appId"), customerId,
          std::move(options));
}

bool InstallAttribution::IsStarted() {
    return S().started;
}
const std::string& InstallAttribution::AppId() {
    return S().appId;
}
const std::string& InstallAttribution::CustomerId() {
    return S().customerId;
}
long InstallAttribution::StartFrame() {
    return S().startFrame;
}
bool InstallAttribution::KeyMatches(const std::string& candidate) {
    return S().started && S().devKey == candidate;
}

const AttributionOptions& InstallAttribution::Options() {
    return S().options;
}

const std::string& InstallAttribution::AttributionId() {
    std::string& id = IdOfInstall();
    if (id.empty()) {
        const auto millis = Clock::UtcNow().Micros() / 1000;
        // Its own generator: handing out the id must not move the game's random draws.
        Rng rng(static_cast<std::uint64_t>(millis));
        std::string digits;
        for (int i = 0; i < 19; ++i) {
            digits += static_cast<char>('0' + rng.Range(0, 10));
        }
        id = std::to_string(millis) + "-" + digits;
    }
    return id;
}

void InstallAttribution::LogEvent(const std::string& name, const Values& values) {
    if (!S().started) {
        Log::Warning("InstallAttribution: event '" + name + "' before the start is dropped");
        return;
    }
    S().events.push_back({name, values, Time::frameCount});
    if (S().options.debug) {
        Log::Info("InstallAttribution: event '" + name + "'");
    }
}

const std::vector<InstallAttribution::TrackedEvent>& InstallAttribution::Events() {
    return S().events;
}

void InstallAttribution::Reset() {
    S() = AttributionState{};
    IdOfInstall().clear();
}

} // namespace platform
