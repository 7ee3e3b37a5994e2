#include "platform/anim/AnimationEvents.h"

#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <array>
#include <memory>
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
// Shared, so a send can hold the receivers it calls without copying their handlers.
using Entry = std::shared_ptr<const Receiver>;

// By the instance id of the receiving game object.
std::unordered_map<int, std::vector<Entry>>& Receivers() {
    static std::unordered_map<int, std::vector<Entry>> receivers;
    return receivers;
}

// The receivers of one send, taken before any is called; on the stack for the usual few.
class Snapshot {
public:
    void Add(const Entry& e) {
        if (count_ < fixed_.size()) {
            fixed_[count_] = e;
        } else {
            more_.push_back(e);
        }
        ++count_;
    }
    bool Empty() const { return count_ == 0; }
    template <typename Call> void ForEach(const Call& call) const {
        for (std::size_t i = 0; i < std::min(count_, fixed_.size()); ++i) {
            call(*fixed_[i]);
        }
        for (const auto& e : more_) {
            call(*e);
        }
    }

private:
    std::array<Entry, 4> fixed_;
    std::vector<Entry> more_;
    std::size_t count_ = 0;
};

Snapshot LiveReceivers(const GameObject& target, const std::string& functionName) {
    Snapshot out;
    auto it = Receivers().find(target.GetInstanceID());
    if (it == Receivers().end()) {
        return out;
    }
    std::erase_if(it->second, [](const Entry& r) { return !r->Alive(); });
    for (const auto& r : it->second) {
        if (r->functionName == functionName) {
            out.Add(r);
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
            std::erase_if(it->second, [](const Entry& r) { return !r->Alive(); });
            it = it->second.empty() ? Receivers().erase(it) : std::next(it);
        }
    }
    Receivers()[owner.gameObject().GetInstanceID()].push_back(
        std::make_shared<const Receiver>(Receiver{owner.Token(), functionName, std::move(handler)}));
}

void AnimationEvents::Unregister(Component& owner, const std::string& functionName) {
    auto it = Receivers().find(owner.gameObject().GetInstanceID());
    if (it == Receivers().end()) {
        return;
    }
    std::erase_if(it->second,
                  [&](const Entry& r) { return r->functionName == functionName && r->owner.lock() == owner.Token(); });
}

bool AnimationEvents::HasReceiver(const GameObject& target, const std::string& functionName) {
    return !LiveReceivers(target, functionName).Empty();
}

bool AnimationEvents::Send(const GameObject& target, const AnimationEvent& event) {
    const Snapshot receivers = LiveReceivers(target, event.functionName);
    receivers.ForEach([&](const Receiver& r) {
        // A receiver may destroy a later one.
        if (r.Alive()) {
            World::Guard("animation event", [&] { r.handler(event); });
        }
    });
    return !receivers.Empty();
}

void AnimationEvents::Reset() {
    Receivers().clear();
}

} // namespace platform
