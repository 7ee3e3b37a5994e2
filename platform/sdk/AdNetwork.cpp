#include "platform/sdk/AdNetwork.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/device/LaterFrame.h"
#include "platform/device/Settings.h"

#include <algorithm>
#include <deque>
#include <map>

namespace platform {

namespace {
enum class SlotState { Idle, Loading, Loaded, Showing };

struct Slot {
    SlotState state = SlotState::Idle;
    AdOutcome outcome; // of the current load
};

struct NetworkState {
    bool initialized = false;
    std::string appKey;
    std::vector<AdPlacement> placements;
    AdOutcome defaults;
    bool defaultsSet = false;
    std::map<std::string, std::deque<AdOutcome>> scripts;
    std::map<std::string, Slot> slots;
    std::vector<AdNetwork::Call> journal;
};
NetworkState& S() {
    static NetworkState state;
    return state;
}

StaticReset reset("AdNetwork", [] { AdNetwork::Reset(); });

[[noreturn]] void BadPlacement(const std::string& name, const std::string& what) {
    throw DataError("settings '" + Settings::FilePath() + "': ads.placements." + name + ": " + what);
}

AdPlacement ReadPlacement(const std::string& name, const nlohmann::json& entry) {
    if (!entry.is_object()) {
        BadPlacement(name, "must be an object");
    }
    AdPlacement p;
    p.name = name;
    if (!entry.contains("id") || !entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
        BadPlacement(name, "\"id\" must be text");
    }
    p.id = entry["id"].get<std::string>();
    std::string format = entry.value("format", "");
    if (format == "rewarded") {
        p.format = AdFormat::Rewarded;
    } else if (format == "interstitial") {
        p.format = AdFormat::Interstitial;
    } else {
        BadPlacement(name, "\"format\" must be \"rewarded\" or \"interstitial\"");
    }
    if (entry.contains("reward")) {
        const auto& r = entry["reward"];
        if (!r.is_object() || !r.value("name", nlohmann::json()).is_string() ||
            !r.value("amount", nlohmann::json()).is_number_integer()) {
            BadPlacement(name, "\"reward\" must be {\"name\": text, \"amount\": whole number}");
        }
        p.reward = {r["name"].get<std::string>(), r["amount"].get<int>()};
    }
    return p;
}

AdOutcome DefaultsFromSettings() {
    AdOutcome d;
    d.filled = Settings::GetBool("ads.simulation.filled", d.filled);
    d.closedEarly = Settings::GetBool("ads.simulation.closedEarly", d.closedEarly);
    d.showFails = Settings::GetBool("ads.simulation.showFails", d.showFails);
    d.loadFrames = Settings::GetInt("ads.simulation.loadFrames", d.loadFrames);
    d.showFrames = Settings::GetInt("ads.simulation.showFrames", d.showFrames);
    d.watchFrames = Settings::GetInt("ads.simulation.watchFrames", d.watchFrames);
    return d;
}

const AdPlacement* FindPlacement(const std::string& id) {
    for (const auto& p : S().placements) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

void Note(const char* what, const std::string& placement) {
    S().journal.push_back({what, placement, Time::frameCount});
}

// Checks shared by Load and Show; on failure posts the error answer and returns false.
bool Usable(const std::string& id, const std::function<void(const AdError&)>& answerError) {
    AdError error;
    if (!S().initialized) {
        error = {AdError::NotInitialized, "the ad network is not initialised"};
    } else if (FindPlacement(id) == nullptr) {
        error = {AdError::UnknownPlacement, "unknown placement '" + id + "'"};
    } else {
        return true;
    }
    LaterFrame::Post([answerError, error] { answerError(error); });
    return false;
}

void RaiseLoaded(const std::string& id) {
    Note("loaded", id);
    AdNetwork::loaded.Raise(id);
}

void RaiseLoadFailed(const std::string& id, const AdError& error) {
    Note("loadFailed", id);
    AdNetwork::loadFailed.Raise(id, error);
}

void RaiseShowFailed(const std::string& id, const AdError& error) {
    Note("showFailed", id);
    AdNetwork::showFailed.Raise(id, error);
}

void Close(const std::string& id) {
    S().slots[id].state = SlotState::Idle;
    Note("closed", id);
    AdNetwork::closed.Raise(id);
}

void Watch(const std::string& id) {
    const AdPlacement* p = FindPlacement(id);
    const AdOutcome outcome = S().slots[id].outcome;
    if (p == nullptr || p->format != AdFormat::Rewarded || outcome.closedEarly) {
        Close(id);
        return;
    }
    // The player sees the reward, then the ad closes; posted first so a throwing handler cannot
    // leave the ad open.
    LaterFrame::Post([id] { Close(id); });
    Note("completed", id);
    AdNetwork::completed.Raise(id, p->reward);
}
} // namespace

void AdNetwork::Initialize() {
    auto& s = S();
    if (s.initialized) {
        return;
    }
    std::string key = Settings::GetString("ads.appKey");
    if (key.empty()) {
        Log::Error("AdNetwork: no app key in settings (ads.appKey); adverts stay off");
        return;
    }
    std::vector<AdPlacement> placements;
    if (const auto* list = Settings::Find("ads.placements")) {
        if (!list->is_object()) {
            throw DataError("settings '" + Settings::FilePath() + "': ads.placements must be an object");
        }
        for (const auto& [name, entry] : list->items()) {
            placements.push_back(ReadPlacement(name, entry));
        }
    }
    if (!s.defaultsSet) {
        s.defaults = DefaultsFromSettings();
    }
    s.appKey = key;
    s.placements = std::move(placements);
    s.initialized = true;
    Log::Info("AdNetwork: initialised with " + std::to_string(s.placements.size()) + " placements");
}

bool AdNetwork::IsInitialized() {
    return S().initialized;
}

const std::vector<AdPlacement>& AdNetwork::Placements() {
    return S().placements;
}

std::string AdNetwork::PlacementId(const std::string& name) {
    for (const auto& p : S().placements) {
        if (p.name == name) {
            return p.id;
        }
    }
    return {};
}

void AdNetwork::Load(const std::string& placementId) {
    Note("load", placementId);
    if (!Usable(placementId, [placementId](const AdError& e) { RaiseLoadFailed(placementId, e); })) {
        return;
    }
    Slot& slot = S().slots[placementId];
    if (slot.state == SlotState::Loading || slot.state == SlotState::Showing) {
        Log::Warning("AdNetwork: '" + placementId + "' is busy; load ignored");
        return;
    }
    if (slot.state == SlotState::Loaded) {
        LaterFrame::Post([placementId] { RaiseLoaded(placementId); });
        return;
    }
    auto& queue = S().scripts[placementId];
    slot.outcome = queue.empty() ? S().defaults : queue.front();
    if (!queue.empty()) {
        queue.pop_front();
    }
    slot.state = SlotState::Loading;
    LaterFrame::Post(
        [placementId] {
            Slot& s = S().slots[placementId];
            if (s.outcome.filled) {
                s.state = SlotState::Loaded;
                RaiseLoaded(placementId);
            } else {
                s.state = SlotState::Idle;
                RaiseLoadFailed(placementId, s.outcome.error);
            }
        },
        slot.outcome.loadFrames);
}

bool AdNetwork::IsReady(const std::string& placementId) {
    auto it = S().slots.find(placementId);
    return S().initialized && it != S().slots.end() && it->second.state == SlotState::Loaded;
}

void AdNetwork::Show(const std::string& placementId) {
    Note("show", placementId);
    if (!Usable(placementId, [placementId](const AdError& e) { RaiseShowFailed(placementId, e); })) {
        return;
    }
    Slot& slot = S().slots[placementId];
    if (slot.state != SlotState::Loaded) {
        LaterFrame::Post([placementId] {
            RaiseShowFailed(placementId, {AdError::NotReady, "no ad is ready for '" + placementId + "'"});
        });
        return;
    }
    slot.state = SlotState::Showing;
    LaterFrame::Post(
        [placementId] {
            Slot& s = S().slots[placementId];
            if (s.outcome.showFails) {
                s.state = SlotState::Idle;
                RaiseShowFailed(placementId, {AdError::ShowFailed, "the ad could not be shown"});
                return;
            }
            LaterFrame::Post([placementId] { Watch(placementId); }, s.outcome.watchFrames);
            Note("shown", placementId);
            shown.Raise(placementId);
        },
        slot.outcome.showFrames);
}

void AdNetwork::Script(const std::string& placementId, AdOutcome outcome) {
    S().scripts[placementId].push_back(std::move(outcome));
}

void AdNetwork::SetDefaults(const AdOutcome& outcome) {
    S().defaults = outcome;
    S().defaultsSet = true;
}

const AdOutcome& AdNetwork::Defaults() {
    return S().defaults;
}

bool AdNetwork::KeyMatches(const std::string& candidate) {
    return S().initialized && S().appKey == candidate;
}

const std::vector<AdNetwork::Call>& AdNetwork::Journal() {
    return S().journal;
}

void AdNetwork::Reset() {
    S() = NetworkState{};
    loaded.Clear();
    loadFailed.Clear();
    shown.Clear();
    showFailed.Clear();
    completed.Clear();
    closed.Clear();
}

} // namespace platform
