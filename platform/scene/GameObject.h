#pragma once
// GameObject: a named, activatable node with a Transform and components it owns.

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Scene;
class Transform;
class GameObject;

namespace detail {
// Whether a component of an exact type (by its tag) is a T: one dynamic_cast per type, then a look-up, since
// the answer never changes. A few types are remembered; more are cast every time.
template <typename T> struct KindOf {
    static constexpr int Size = 16;
    static inline const char* tags[Size] = {};
    static inline bool isT[Size] = {};
    static inline int used = 0;
};
// Out-of-line accessors so the templates below need no complete Transform.
const std::vector<std::unique_ptr<GameObject>>& ChildrenOf(const Transform* t);
const Transform* ParentOf(const Transform* t);
GameObject& OwnerOf(const Transform* t);
} // namespace detail

class GameObject : public Object {
public:
    // Outside construction mode the object wakes at once; inside, when the builder returns.
    // With no parent it becomes a root of the scene being built, else of the active scene.
    static GameObject& Create(const std::string& name, Transform* parent = nullptr);
    // Like Create, with a Transform subclass (widgets use a rect transform).
    template <typename TTransform> static GameObject& CreateWith(const std::string& name, Transform* parent = nullptr);

    ~GameObject() override;

    // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): the constructor sets it, nothing clears it
    Transform& transform() const { return *transform_; }
    template <typename T> T* transformAs() const { return dynamic_cast<T*>(transform_); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return ActiveInHierarchyAt(detail::hierarchyChanges); }
    // The same, remembered while the world's hierarchy count stays `changes` (SetActive and SetParent move
    // it on), so the frame passes ask each parent once however many children it has.
    bool ActiveInHierarchyAt(std::uint64_t changes) const {
        return activeKnownAt_ == changes + 1 ? activeKnown_ : WorkOutActive(changes);
    }
    void SetActive(bool value);

    int layer = 0;
    std::string tag = "Untagged";

    Scene* scene() const;

    template <typename T, typename... A> T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        component->Component::typeTag_ = &detail::ComponentTag<T>::id;
        Attach(std::move(component));
        return ref;
    }
    template <typename T> T* GetComponent() const {
        for (const auto& c : components_) {
            if constexpr (std::is_final_v<T>) {
                // Nothing derives from T: comparing the exact type is enough, and far cheaper than a cast on
                // the hot paths that ask every frame.
                if (IsExactly<T>(*c) && !c->Life().destroying) {
                    return static_cast<T*>(c.get());
                }
            } else if (auto* t = CastTo<T>(*c); t != nullptr && !c->Life().destroying) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = CastTo<T>(*c); t != nullptr && !c->Life().destroying) {
                out.push_back(t);
            }
        }
        return out;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Lifecycle bookkeeping, driven by the world.
    bool Destroying() const { return destroying_; }

private:
    friend class World;
    friend class Transform;
    bool WorkOutActive(std::uint64_t changes) const;
    // dynamic_cast<T*>, remembered per exact type where a plain cast down from Component can then stand in.
    template <typename T> static T* CastTo(Component& c) {
        if constexpr (requires(Component * p) { static_cast<T*>(p); }) {
            if (c.typeTag_ != nullptr) {
                using Kind = detail::KindOf<T>;
                for (int i = 0; i < Kind::used; ++i) {
                    if (Kind::tags[i] == c.typeTag_) {
                        return Kind::isT[i] ? static_cast<T*>(&c) : nullptr;
                    }
                }
                T* t = dynamic_cast<T*>(&c);
                if (Kind::used < Kind::Size) {
                    Kind::tags[Kind::used] = c.typeTag_;
                    Kind::isT[Kind::used] = t != nullptr;
                    ++Kind::used;
                }
                return t;
            }
        }
        return dynamic_cast<T*>(&c);
    }
    template <typename T> static bool IsExactly(const Component& c) {
        if (c.typeTag_ != nullptr) {
            return c.typeTag_ == &detail::ComponentTag<T>::id;
        }
        return typeid(c) == typeid(T);
    }
    static GameObject& CreateInternal(const std::string& name, Transform* parent, std::unique_ptr<Transform> t,
                                      const char* typeTag);
    explicit GameObject(const std::string& name);
    void Attach(std::unique_ptr<Component> component);
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* rootScene_ = nullptr; // set on roots only
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool awaitingWake_ = false;               // built in the current construction scope
    mutable std::uint64_t activeKnownAt_ = 0; // hierarchy count + 1 when activeKnown_ was taken; 0: never
    mutable bool activeKnown_ = false;
};

} // namespace platform

namespace platform {

template <typename TTransform> GameObject& GameObject::CreateWith(const std::string& name, Transform* parent) {
    return CreateInternal(name, parent, std::make_unique<TTransform>(), &detail::ComponentTag<TTransform>::id);
}

template <typename T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* t = CastTo<T>(*c); t != nullptr && !c->Life().destroying) {
            out.push_back(t);
        }
    }
    for (const auto& child : detail::ChildrenOf(transform_)) {
        child->template CollectInChildren<T>(out, includeInactive);
    }
}

template <typename T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = detail::ParentOf(t)) {
        if (auto* c = detail::OwnerOf(t).template GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

// Asked by every registry walk of every frame.
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy() && life_.awoken;
}

template <typename T> T* Component::GetComponent() const {
    return gameObject_->template GetComponent<T>();
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->template GetComponentsInChildren<T>(includeInactive);
}

} // namespace platform

#include "platform/scene/Transform.h"
