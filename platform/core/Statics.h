#pragma once
// Statics: every class with static state registers how to reset it, so each world starts fresh.

#include <functional>
#include <string>

namespace platform {

class Statics {
public:
    // Registers a reset once per name; registering a name again replaces it.
    static void Register(const std::string& name, std::function<void()> reset);
    // Runs every reset in registration order.
    static void ResetAll();
};

// Registers a reset at static initialisation: `static platform::StaticReset r("Foo", [] { ... });`
struct StaticReset {
    StaticReset(const std::string& name, std::function<void()> reset) { Statics::Register(name, std::move(reset)); }
};

} // namespace platform
