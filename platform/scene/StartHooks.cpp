#include "platform/scene/StartHooks.h"

#include "platform/scene/World.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
} // namespace

void StartHooks::Add(std::function<void()> hook) {
    Hooks().push_back(std::move(hook));
}

void StartHooks::RunAll() {
    auto hooks = Hooks();
    for (auto& hook : hooks) {
        World::Guard("start hook", hook);
    }
}

void StartHooks::Reset() {
    Hooks().clear();
}

} // namespace platform
