#pragma once
// Hooks that run once at boot, before the first scene loads (the engine's "before scene load" start).

#include <functional>

namespace platform {

class StartHooks {
public:
    static void Add(std::function<void()> hook);
    static void RunAll();
    static void Reset();
};

} // namespace platform
