#pragma once
// ComponentRegistry<T>: the enabled components of one kind (cameras, canvases, renderers, colliders, the
// members of a frame pass), kept in creation order as weak handles so a destroyed one can never be reached.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

template <typename T> class ComponentRegistry {
public:
    // Called from OnEnable; adding twice is harmless.
    void Add(T& component) {
        const long order = component.Life().order;
        // The live entries are in creation order, so one newer than the last of them goes at the end (the
        // common case: a component just made).
        auto last = std::find_if(items_.rbegin(), items_.rend(), [](const Ref<T>& r) { return r.Get() != nullptr; });
        if (last == items_.rend() || last->Get()->Life().order < order) {
            items_.emplace_back(&component);
            return;
        }
        auto at = std::find_if(items_.begin(), items_.end(),
                               [&](const Ref<T>& r) { return r.Get() != nullptr && r.Get()->Life().order >= order; });
        if (at != items_.end() && at->Get() == &component) {
            return;
        }
        items_.insert(at, Ref<T>(&component));
    }
    // Called from OnDisable.
    void Remove(T& component) {
        std::erase_if(items_, [&](const Ref<T>& r) { return r.Get() == nullptr || r.Get() == &component; });
    }
    // The live entries, oldest first. Valid until the next change of the scene.
    std::vector<T*> Live() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const auto& r : items_) {
            if (T* t = r.Get(); t != nullptr && !t->Life().destroying) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Calls `step` on every live member that is active and enabled, in creation order, over a snapshot:
    // members added during the walk wait for the next one, members destroyed during it are skipped.
    template <typename F> void ForEach(const F& step) const {
        // The outermost walk keeps its snapshot's storage from frame to frame; a nested one takes its own.
        std::vector<Ref<T>> nested;
        std::vector<Ref<T>>& snapshot = walking_ ? nested : spare_;
        snapshot = items_;
        const Walk walk(walking_);
        for (const auto& r : snapshot) {
            if (T* t = r.Get(); t != nullptr && t->isActiveAndEnabled() && !t->Life().destroying) {
                step(*t);
            }
        }
        // Let go of the handles now, not at the next walk.
        snapshot.clear();
    }
    std::size_t Size() const { return items_.size(); }
    void Clear() { items_.clear(); }

private:
    struct Walk {
        explicit Walk(bool& flag) : walking(flag), was(std::exchange(flag, true)) {}
        ~Walk() { walking = was; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        bool& walking;
        bool was;
    };
    std::vector<Ref<T>> items_;
    mutable std::vector<Ref<T>> spare_;
    mutable bool walking_ = false;
};

} // namespace platform
