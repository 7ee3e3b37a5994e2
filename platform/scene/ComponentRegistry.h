#pragma once
// ComponentRegistry<T>: the enabled components of one kind (cameras, canvases, renderers, colliders, the
// members of a frame pass), kept in creation order as weak handles so a destroyed one can never be reached.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <algorithm>
#include <vector>

namespace platform {

template <typename T> class ComponentRegistry {
public:
    // Called from OnEnable; adding twice is harmless.
    void Add(T& component) {
        DetachWalks();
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
        DetachWalks();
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
    // The walk reads the list itself and copies it only when the list changes under it, into storage
    // kept from the last copy, so a frame pass allocates nothing once it has run.
    template <typename Step> void ForEach(Step&& step) const {
        Walk walk;
        walk.outer = walks_;
        walks_ = &walk;
        struct Leave {
            const ComponentRegistry& registry;
            Walk& walk;
            ~Leave() {
                registry.walks_ = walk.outer;
                if (walk.detached) {
                    walk.snapshot.clear();
                    registry.spare_.swap(walk.snapshot);
                }
            }
        } leave{*this, walk};
        for (std::size_t i = 0; i < walk.Items(items_).size(); ++i) {
            if (T* t = walk.Items(items_)[i].Get(); t != nullptr && t->isActiveAndEnabled() && !t->Life().destroying) {
                step(*t);
            }
        }
    }
    std::size_t Size() const { return items_.size(); }
    void Clear() {
        DetachWalks();
        items_.clear();
    }

private:
    // A ForEach in progress; walks nest when a step walks the same registry again.
    struct Walk {
        Walk* outer = nullptr;
        bool detached = false;
        std::vector<Ref<T>> snapshot;
        const std::vector<Ref<T>>& Items(const std::vector<Ref<T>>& live) const { return detached ? snapshot : live; }
    };

    // Before the list changes, every walk in progress keeps the list as it found it.
    void DetachWalks() {
        for (Walk* w = walks_; w != nullptr; w = w->outer) {
            if (!w->detached) {
                w->snapshot.swap(spare_);
                w->snapshot = items_;
                w->detached = true;
            }
        }
    }

    std::vector<Ref<T>> items_;
    mutable Walk* walks_ = nullptr;
    // The storage of the last copy a walk made, for the next one.
    mutable std::vector<Ref<T>> spare_;
};

} // namespace platform
