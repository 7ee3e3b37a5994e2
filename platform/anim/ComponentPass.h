#pragma once
// ComponentPass<T>: the components a frame pass walks (animators, audio sources, video players).
// Members join in OnEnable and leave in OnDisable; the walk goes in creation order over a snapshot,
// so members added during it wait for the next pass and members destroyed during it are skipped.

#include "platform/scene/Ref.h" // weak members

#include <algorithm>  // ordering
#include <functional> // the per-member step
#include <vector>     // members

namespace platform {

template <typename T> class ComponentPass {
public:
    void Add(T& component) {
        for (const auto& m : members_) {
            if (m.Get() == &component) {
                return;
            }
        }
        members_.emplace_back(&component);
    }
    void Remove(T& component) {
        std::erase_if(members_, [&](const Ref<T>& m) { return m.Get() == &component || !m; });
    }
    // Calls `step` on every live member that is active and enabled, in creation order.
    void ForEach(const std::function<void(T&)>& step) {
        std::erase_if(members_, [](const Ref<T>& m) { return !m; });
        std::stable_sort(members_.begin(), members_.end(),
                         [](const Ref<T>& a, const Ref<T>& b) { return a->Life().order < b->Life().order; });
        auto snapshot = members_;
        for (const auto& m : snapshot) {
            if (T* c = m.Get(); c != nullptr && c->isActiveAndEnabled() && !c->Life().destroying) {
                step(*c);
            }
        }
    }
    std::size_t Size() const { return members_.size(); }
    void Clear() { members_.clear(); }

private:
    std::vector<Ref<T>> members_;
};

} // namespace platform
