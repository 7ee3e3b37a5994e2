#include "platform/core/Statics.h"

#include <utility>
#include <vector>

namespace platform {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> resets;
    return resets;
}
} // namespace

void Statics::Register(const std::string& name, std::function<void()> reset) {
    for (auto& [n, fn] : Resets()) {
        if (n == name) {
            fn = std::move(reset);
            return;
        }
    }
    Resets().emplace_back(name, std::move(reset));
}

void Statics::ResetAll() {
    // By index: a reset may register another.
    for (std::size_t i = 0; i < Resets().size(); ++i) {
        auto fn = Resets()[i].second;
        fn();
    }
}

} // namespace platform
