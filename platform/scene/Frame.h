#pragma once
// Frame phases: systems outside the scene core (pointer input, tweens, animators, media) add their
// per-frame pass here; the host runs the phases in the fixed frame order. Passes stay across worlds
// (a system registers once, at static initialisation or first use); their state resets via Statics.

#include <functional>
#include <string>

namespace platform {

enum class FramePhase {
    ApplicationEvents, // after the clock advanced
    Pointer,           // pointer events
    Routines,          // after Update (the scheduler runs first)
    Tweens,            // tweens and delayed calls
    Animators,         // animator states and clip events
    Media,             // audio and video state
    EndOfFrame,        // after deferred destroys, before a pending scene activation
};

class Frame {
public:
    // Adds a pass once per key; adding the same key again replaces it. Passes run in the order added.
    static void Add(FramePhase phase, const std::string& key, std::function<void()> pass);
    static bool Has(FramePhase phase, const std::string& key);
    static void Run(FramePhase phase);
    static void Reset();
};

} // namespace platform
