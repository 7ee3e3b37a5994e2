#include "platform/anim/AnimationEvents.h"

#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

#include <unordered_map>
#include <vector>

namespace platform {

namespace {
struct Receiver {
    std::weak_ptr<LifeToken> owner;
    std::string functionName;
    AnimationEvents::Handler handler;
    bool Alive() const {
        auto t = owner.lock();
        return t && t->alive;
    }
};

// By the instance id of the receiving game object.
std::unordered_map<int, std::vector<Receiver>>& Receivers() {
    static std::unordered_map<int, std::vector<Receiver>> receivers;
    return receivers;
}

std::vector<Receiver> LiveReceivers(const GameObject& target, const std::string& functionName) {
    auto it = Receivers().find(target.GetInstanceID());
    if (it == Receivers().end()) {
        return {};
    }
    std::erase_if(it->second, [](const Receiver& r) { return !r.Alive(); });
    std::vector<Receiver> out;
    for (const auto& r : it->second) {
        if (r.functionName == functionName) {
            out.push_back(r);
        }
    }
    return out;
}

StaticReset reset("AnimationEvents", [] { AnimationEvents::Reset(); });
} // namespace

void AnimationEvents::Register(Component& owner, const std::string& functionName, std::function<void()> handler) {
    Register(owner, functionName, Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEvents::Register(Component& owner, const std::string& functionName, Handler handler) {
    // Objects come and go (pools, scene changes): now and then drop the ones that are gone.
    static unsigned registrations = 0;
    if (++registrations % 256 == 0) {
        for (auto it = Receivers().begin(); it != Receivers().end();) {
            std::erase_if(it->second, [](const Receiver& r) { return !r.Alive(); });
            it = it->second.empty() ? Receivers().erase(it) : std::next(it);
        }
    }
    Receivers()[owner.gameObject().GetInstanceID()].push_back({owner.Token(), functionName, std::move(handler)});
}

void AnimationEvents::Unregister(Component& owner, const std::string& functionName) {
    auto it = Receivers().find(owner.gameObject().GetInstanceID());
    if (it == Receivers().end()) {
        return;
    }
    std::erase_if(it->second,
                  [&](const Receiver& r) { return r.functionName == functionName && r.owner.lock() == owner.Token(); });
}

bool AnimationEvents::HasReceiver(const GameObject& target, const std::string& functionName) {
    return !LiveReceivers(target, functionName).empty();
}

bool AnimationEvents::Send(const GameObject& target, const AnimationEvent& event) {
    auto receivers = LiveReceivers(target, event.functionName);
    for (const auto& r : receivers) {
        // A receiver may destroy a later one.
        if (r.Alive()) {
            World::Guard("animation event", [&] { r.handler(event); });
        }
    }
    return !receivers.empty();
}

void AnimationEvents::Reset() {
    Receivers().clear();
}

} // namespace platform
