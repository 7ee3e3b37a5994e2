#pragma once
// AdNetwork: a simulated advert network with rewarded videos and interstitials. It speaks the
// callback protocol of a real one, every callback on a later frame (never inside the call):
//
//   Load(p)  -> loaded(p)                 or loadFailed(p, error)
//   Show(p)  -> shown(p) -> completed(p, reward) -> closed(p)      (rewarded, watched to the end)
//            -> shown(p) -> closed(p)                              (interstitial, or closed early)
//            -> showFailed(p, error)                               (nothing loaded, scripted failure)
//
// The app key and the placements come from settings.json "ads" (the key is never logged):
//   "ads": {"appKey": "...",
//           "placements": {"rewarded": {"id": "...", "format": "rewarded", "reward": {"name": "gems", "amount": 5}},
//                          "interstitial": {"id": "...", "format": "interstitial"}},
//           "simulation": {"filled": true, "closedEarly": false, "showFails": false,
//                          "loadFrames": 2, "showFrames": 1, "watchFrames": 30}}
// Each Load takes the next outcome scripted for its placement, else the defaults.

#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

struct AdError {
    int code = 0;
    std::string message;

    static constexpr int NotInitialized = 1;
    static constexpr int UnknownPlacement = 2;
    static constexpr int NoFill = 3;
    static constexpr int NotReady = 4;
    static constexpr int ShowFailed = 5;
};

struct AdReward {
    std::string name;
    int amount = 0;
};

struct AdPlacement {
    std::string name; // the settings key ("rewarded")
    std::string id;   // what the game passes to Load and Show
    AdFormat format = AdFormat::Rewarded;
    AdReward reward;
};

// What one request does. Delays are in frames, at least one.
struct AdOutcome {
    bool filled = true;       // false: the load fails with `error`
    bool closedEarly = false; // rewarded: closed before the reward
    bool showFails = false;   // the show fails with ShowFailed
    int loadFrames = 2;       // Load -> loaded / loadFailed
    int showFrames = 1;       // Show -> shown / showFailed
    int watchFrames = 30;     // shown -> completed / closed
    AdError error{AdError::NoFill, "No fill"};
};

class AdNetwork {
public:
    // Reads the "ads" settings; without an app key the network stays uninitialised (logged).
    static void Initialize();
    static bool IsInitialized();
    static const std::vector<AdPlacement>& Placements();
    // The id of the placement under this settings key; empty when absent.
    static std::string PlacementId(const std::string& name);

    static void Load(const std::string& placementId);
    static bool IsReady(const std::string& placementId);
    static void Show(const std::string& placementId);

    // Queues the outcome of the next request of the placement.
    static void Script(const std::string& placementId, AdOutcome outcome);
    static void SetDefaults(const AdOutcome& outcome);
    static const AdOutcome& Defaults();
    // Whether the key given at initialisation is this one (the key itself is never handed out).
    static bool KeyMatches(const std::string& candidate);

    static inline Event<const std::string&> loaded;
    static inline Event<const std::string&, const AdError&> loadFailed;
    static inline Event<const std::string&> shown;
    static inline Event<const std::string&, const AdError&> showFailed;
    static inline Event<const std::string&, const AdReward&> completed;
    static inline Event<const std::string&> closed;

    // Every call and callback in order: "load", "loaded", "loadFailed", "show", "shown", ...
    struct Call {
        std::string what;
        std::string placement;
        long frame = 0;
    };
    static const std::vector<Call>& Journal();

    static void Reset();
};

} // namespace platform
