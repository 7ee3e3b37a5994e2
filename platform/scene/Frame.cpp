#include "platform/scene/Frame.h"

#include <map>
#include <utility>
#include <vector>

namespace platform {

namespace {
std::map<FramePhase, std::vector<std::pair<std::string, std::function<void()>>>>& Passes() {
    static std::map<FramePhase, std::vector<std::pair<std::string, std::function<void()>>>> passes;
    return passes;
}
} // namespace

void Frame::Add(FramePhase phase, const std::string& key, std::function<void()> pass) {
    for (auto& [k, fn] : Passes()[phase]) {
        if (k == key) {
            fn = std::move(pass);
            return;
        }
    }
    Passes()[phase].emplace_back(key, std::move(pass));
}

bool Frame::Has(FramePhase phase, const std::string& key) {
    for (const auto& [k, fn] : Passes()[phase]) {
        if (k == key) {
            return true;
        }
    }
    return false;
}

void Frame::Run(FramePhase phase) {
    auto passes = Passes()[phase];
    for (auto& [k, fn] : passes) {
        fn();
    }
}

void Frame::Reset() {
    Passes().clear();
}

} // namespace platform
