#pragma once
// Component: behaviour attached to a game object, with the engine's lifecycle hooks.

#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <vector>

namespace platform {

class GameObject;
class Transform;

namespace detail {
// One object per component type, so its address names the type exactly: comparing two is one compare, where
// comparing type_infos may compare their names.
template <typename T> struct ComponentTag { static inline const char id = 0; };
// Moved on whenever an active flag or a parent link changes (World::HierarchyChanged); held here so an
// object can ask whether it is active in its hierarchy without going through the world.
inline std::uint64_t hierarchyChanges = 0;
} // namespace detail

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
    // The base bodies note that the type leaves them empty, so the frame passes stop calling them.
    virtual void Update() { life_.emptyUpdate = true; }
    virtual void LateUpdate() { life_.emptyLateUpdate = true; }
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
        bool emptyUpdate = false;
        bool emptyLateUpdate = false;
        long order = 0;
        // Where each of the world's pass lists holds this component; kept through compaction.
        std::size_t slots[3] = {0, 0, 0};
        // Whether each list holds it (or will, once its late entries are merged in).
        bool listed[3] = {false, false, false};
    };
    LifeState& Life() { return life_; }
    const LifeState& Life() const { return life_; }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    // The exact type's tag, when it was added knowing it; null otherwise.
    const char* typeTag_ = nullptr;
    bool enabled_ = true;
    LifeState life_;
};

} // namespace platform

#include "platform/scene/GameObject.h"
