#pragma once
// Component: behaviour attached to a game object, with the engine's lifecycle hooks.

#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

#include <type_traits>
#include <vector>

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // Behaviour's enabled flag; toggling runs OnEnable / OnDisable when the object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // Routines bound to this component's object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle bookkeeping, driven by the world.
    struct LifeState {
        bool awoken = false;
        bool enabledRunning = false;
        bool started = false;
        bool destroying = false;
        long order = 0;
        // False when the class keeps the base Update / LateUpdate: the frame passes skip it then.
        bool updates = true;
        bool lateUpdates = true;
    };
    LifeState& Life() { return life_; }
    const LifeState& Life() const { return life_; }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    LifeState life_;
};

namespace detail {
// Whether T inherits Component's own Update (or LateUpdate) untouched. An override anywhere between, an
// inaccessible one or an ambiguous name all count as overriding, so a hook is never skipped by mistake.
template <typename T, typename = void> struct KeepsBaseUpdate : std::false_type {};
template <typename T>
struct KeepsBaseUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
    : std::true_type {};
template <typename T, typename = void> struct KeepsBaseLateUpdate : std::false_type {};
template <typename T>
struct KeepsBaseLateUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
    : std::true_type {};
} // namespace detail

} // namespace platform

#include "platform/scene/GameObject.h"
