#pragma once
// World: the scene core's shared state: scenes, the component list in creation order, construction
// mode, destruction queues and the lifecycle passes. Internal to the engine layer and the host.

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

class Component;
class GameObject;
class Scene;
class Transform;

class World {
public:
    static World& Get();

    // Construction mode: objects built inside wake (Awake, OnEnable) only when the outermost scope ends.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };
    bool InConstruction() const { return constructionDepth_ > 0; }

    // Runs a callback and logs what escapes it, so the frame goes on.
    template <typename F> static void Guard(const char* what, F&& call) {
        try {
            call();
        } catch (...) {
            Escaped(what);
        }
    }
    // Runs a component's hook; the log line names the hook, the component's type and its object's path:
    // "Update of Mover on 'Canvas/Panel': <message>".
    template <typename F> static void Guard(const char* hook, const Component& component, F&& call) {
        const HookCall running(component);
        try {
            call();
        } catch (...) {
            Escaped(hook, running);
        }
    }
    // Tells the hooks being run that this object is gone (its memory may go with it).
    static void Gone(const Object& object) {
        for (HookCall* h = running_; h != nullptr; h = h->outer) {
            if (h->object == &object) {
                h->gone = true;
            }
        }
    }

    Scene& Persistent();
    Scene& Active();
    Scene* Building() const { return building_; }
    void SetBuilding(Scene* scene) { building_ = scene; }
    std::vector<Scene*> Scenes();
    // Replaces every non-persistent scene with a new empty one of that name and returns it.
    Scene& ReplaceScenes(const std::string& name);
    void DestroyAll();

    // Lifecycle.
    void Created(GameObject& object);
    void Attached(Component& component);
    void Unregister(Component& component);
    void Wake(GameObject& object);
    void Sleep(GameObject& object);
    void WakeComponent(Component& component);
    // Puts the woken components of an object and its children back on the frame passes' lists: an object
    // switched on while a builder runs wakes no one, yet its components are live again.
    void EnlistTree(GameObject& object);
    void SetComponentEnabled(Component& component, bool value);
    void Destroy(Object* object, double delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    void ProcessDestroys();

    // Frame passes.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastFocus(bool focus);
    void BroadcastPause(bool pause);
    void BroadcastQuit();

    // Detaches an object from whatever owns it (parent or scene) and hands back ownership.
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void AddRoot(Scene& scene, std::unique_ptr<GameObject> object);

    std::size_t ComponentCount() const;
    void Reset();

    // Called whenever an object's active flag or a parent link changes: the frame passes remember an
    // object's activeInHierarchy only while nothing of that kind has happened.
    void HierarchyChanged() { ++detail::hierarchyChanges; }

private:
    // A hook on its way, innermost first. Taken before the call, and cheap (this runs for every hook of every
    // frame): the hook may destroy its own component, and then only the type is left to name it by.
    struct HookCall {
        explicit HookCall(const Component& c)
            : object(&c), type(&typeid(c)), gone(!c.IsAlive()), outer(std::exchange(running_, this)) {}
        ~HookCall() { running_ = outer; }
        HookCall(const HookCall&) = delete;
        HookCall& operator=(const HookCall&) = delete;
        const Object* object;
        const std::type_info* type;
        bool gone;
        HookCall* outer;
    };
    static inline HookCall* running_ = nullptr;

    // Logs the exception being handled (a bad_alloc goes on up: the whole run is out of memory).
    static void Escaped(const char* what);
    static void Escaped(const char* hook, const HookCall& call);

    // Components in creation order. A removal leaves a null slot, swept when no pass walks the list.
    struct PassList {
        explicit PassList(int keptSlot) : slot(keptSlot) {}
        std::vector<Component*> items;
        // Which of the component's slots this list keeps.
        int slot = 0;
        // Null slots left by removals, swept once they are a quarter of the list: a sweep walks all of it,
        // and a frame that destroys one coin should not pay for the whole world.
        std::size_t holes = 0;
        // The creation order of each slot, kept for a null one too, so an entry can be put back in its place.
        std::vector<long> orders;
        // Counts the entries put back amid the list: a walk then finds its place again.
        std::uint64_t insertions = 0;
        void Add(Component& c);
        // Adds a component in its creation place (it may be older than the last one in the list).
        void Enlist(Component& c);
        void Remove(Component& c);
        void Compact();
    };
    // Every live, enabled component of an active object in `list`. A component whose `emptyHook` flag is
    // set leaves the list for good: its type has nothing for that pass.
    template <typename F>
    void ForEachLive(PassList& list, const F& fn, bool Component::LifeState::*emptyHook = nullptr);
    // Update or LateUpdate (`hook` calls it) of every started component in `list`.
    template <typename F>
    void RunFrameHook(PassList& list, const char* name, const F& hook, bool Component::LifeState::*emptyHook);
    void DestroyCallbacks(GameObject& object);
    void DestroyComponent(Component& component);
    void InvalidateTree(GameObject& object);
    void Enlist(Component& component);
    void Compact();

    PassList components_{0};
    // Most components have no Update or LateUpdate: these lists shrink to those that do. A component joins
    // them when it wakes (one that never woke has no hook to run) and leaves when a pass finds it disabled or
    // its object switched off, until it is enabled or woken again: closed panels, pooled objects and
    // templates cost the frame nothing.
    PassList updaters_{1};
    PassList lateUpdaters_{2};
    // Components that woke or came back and may owe their Start.
    std::vector<std::weak_ptr<LifeToken>> pendingStarts_;
    int iterating_ = 0;
    long nextOrder_ = 0;
    int constructionDepth_ = 0;
    std::vector<std::shared_ptr<LifeToken>> pendingObjects_;
    std::vector<std::shared_ptr<LifeToken>> pendingComponents_;
    struct DelayedDestroy {
        std::weak_ptr<LifeToken> target;
        double due;
    };
    std::vector<std::weak_ptr<LifeToken>> destroyQueue_;
    std::vector<DelayedDestroy> delayed_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* building_ = nullptr;
};

} // namespace platform
