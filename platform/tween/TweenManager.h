#pragma once
// TweenManager: owns every top-level tween and advances them once per frame, in creation order, in the
// frame's Tweens phase (so of two tweens on one property the later one wins). Tweens added while the
// pass runs wait for the next frame; tweens killed during it are swept when it ends. The pass is added
// to the frame on first use and stays across worlds; a world reset kills every tween silently.
// Game code uses Tweens; this is the engine side.

#include <functional>
#include <memory>
#include <vector>

namespace platform {

namespace detail {
class TweenCore;
}

class TweenManager {
public:
    static void Add(std::shared_ptr<detail::TweenCore> tween);
    // The frame pass: scaled tweens advance by Time::deltaTime, unscaled ones by Time::unscaledDeltaTime.
    static void Update();
    // Kills the live top-level tweens that match and returns how many.
    static int Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete);
    static std::vector<std::shared_ptr<detail::TweenCore>>
    Matching(const std::function<bool(const detail::TweenCore&)>& match);
    // Live top-level tweens (children count as part of their sequence).
    static int ActiveCount();
    static void Reset();
};

} // namespace platform
