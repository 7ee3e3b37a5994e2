#include "platform/scene/World.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <new>
#include <utility>

namespace platform {

World& World::Get() {
    static World world;
    return world;
}

World::ConstructionScope::ConstructionScope() {
    ++World::Get().constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    World& w = World::Get();
    if (--w.constructionDepth_ > 0) {
        return;
    }
    // Wake depth first from each top object, in creation order.
    auto objects = std::move(w.pendingObjects_);
    auto components = std::move(w.pendingComponents_);
    w.pendingObjects_.clear();
    w.pendingComponents_.clear();
    // Tops are the built objects none of whose ancestors was built in this scope.
    std::vector<std::shared_ptr<LifeToken>> topTokens;
    for (const auto& token : objects) {
        if (!token->alive) {
            continue;
        }
        auto* go = static_cast<GameObject*>(token->target);
        bool nested = false;
        for (Transform* p = go->transform().parent(); p != nullptr && !nested; p = p->parent()) {
            nested = p->gameObject().awaitingWake_;
        }
        if (!nested) {
            topTokens.push_back(token);
        }
    }
    for (const auto& token : objects) {
        if (token->alive) {
            static_cast<GameObject*>(token->target)->awaitingWake_ = false;
        }
    }
    for (const auto& token : topTokens) {
        if (token->alive) {
            w.Wake(*static_cast<GameObject*>(token->target));
        }
    }
    for (const auto& token : components) {
        if (token->alive) {
            auto* c = static_cast<Component*>(token->target);
            if (c->gameObject().activeInHierarchy()) {
                w.WakeComponent(*c);
            }
        }
    }
}

void World::Escaped(const char* what) {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // Not a fault of this one call: the whole run is out of memory.
        throw;
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in ") + what);
    }
}

void World::Escaped(const char* hook, const HookCall& call) {
    auto where = [&] {
        if (!call.gone) {
            const auto& component = *static_cast<const Component*>(call.object);
            return std::string(hook) + " of " + component.TypeName() + " on '" +
                   component.gameObject().transform().Path() + "'";
        }
        return std::string(hook) + " of " + Object::TypeNameOf(*call.type) + " (destroyed)";
    };
    try {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        Log::Error(where() + ": " + e.what());
    } catch (...) {
        Log::Error(where() + ": unknown exception");
    }
}

Scene& World::Persistent() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", true);
    }
    return *persistent_;
}

Scene& World::Active() {
    if (scenes_.empty()) {
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
    }
    return *scenes_.back();
}

std::vector<Scene*> World::Scenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_) {
        out.push_back(s.get());
    }
    out.push_back(&Persistent());
    return out;
}

Scene& World::ReplaceScenes(const std::string& name) {
    // The old scene is destroyed completely before the new one is built.
    for (auto& scene : scenes_) {
        while (!scene->roots_.empty()) {
            DestroyImmediate(scene->roots_.back().get());
        }
    }
    scenes_.clear();
    ProcessDestroys();
    scenes_.push_back(std::make_unique<Scene>(name));
    return *scenes_.back();
}

void World::DestroyAll() {
    for (auto& scene : scenes_) {
        while (!scene->roots_.empty()) {
            DestroyImmediate(scene->roots_.back().get());
        }
    }
    if (persistent_) {
        while (!persistent_->roots_.empty()) {
            DestroyImmediate(persistent_->roots_.back().get());
        }
    }
}

void World::Created(GameObject& object) {
    if (InConstruction()) {
        object.awaitingWake_ = true;
        pendingObjects_.push_back(object.Token());
    }
}

void World::Attached(Component& component) {
    component.Life().order = nextOrder_++;
    components_.Add(component);
    if (InConstruction()) {
        // Objects built in this scope wake with their object; others need their own entry.
        if (!component.gameObject().awaitingWake_) {
            pendingComponents_.push_back(component.Token());
        }
        return;
    }
    if (component.gameObject().activeInHierarchy()) {
        WakeComponent(component);
    }
}

void World::Unregister(Component& component) {
    components_.Remove(component);
    updaters_.Remove(component);
    lateUpdaters_.Remove(component);
}

void World::PassList::Add(Component& c) {
    c.Life().slots[slot] = items.size();
    c.Life().listed[slot] = true;
    items.push_back(&c);
    orders.push_back(c.Life().order);
}

void World::PassList::Enlist(Component& c) {
    const long order = c.Life().order;
    if (orders.empty() || orders.back() < order) {
        Add(c);
        return;
    }
    const auto at = std::upper_bound(orders.begin(), orders.end(), order) - orders.begin();
    items.insert(items.begin() + at, &c);
    orders.insert(orders.begin() + at, order);
    for (std::size_t i = static_cast<std::size_t>(at); i < items.size(); ++i) {
        if (items[i] != nullptr) {
            items[i]->Life().slots[slot] = i;
        }
    }
    c.Life().listed[slot] = true;
    ++insertions;
}

void World::PassList::Remove(Component& c) {
    c.Life().listed[slot] = false;
    const std::size_t at = c.Life().slots[slot];
    if (at < items.size() && items[at] == &c) {
        items[at] = nullptr;
        ++holes;
    }
}

void World::PassList::Compact() {
    if (holes * 4 <= items.size()) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] != nullptr) {
            items[kept] = items[i];
            orders[kept] = orders[i];
            items[kept]->Life().slots[slot] = kept;
            ++kept;
        }
    }
    items.resize(kept);
    orders.resize(kept);
    holes = 0;
}

void World::WakeComponent(Component& c) {
    // Whatever wakes or comes back may owe its Start: the next starts pass looks.
    if (!c.Life().started) {
        pendingStarts_.push_back(c.Token());
    }
    auto token = c.Token();
    const bool firstWake = !c.Life().awoken;
    c.Life().awoken = true;
    Enlist(c);
    if (firstWake) {
        Guard("Awake", c, [&] { c.Awake(); });
    }
    if (token->alive && c.enabled() && !c.Life().enabledRunning && c.gameObject().activeInHierarchy() &&
        !c.Life().destroying) {
        c.Life().enabledRunning = true;
        Guard("OnEnable", c, [&] { c.OnEnable(); });
    }
}

void World::Enlist(Component& c) {
    const Component::LifeState& life = c.Life();
    if (!life.awoken || life.destroying) {
        return;
    }
    if (!life.listed[updaters_.slot] && !life.emptyUpdate) {
        updaters_.Enlist(c);
    }
    if (!life.listed[lateUpdaters_.slot] && !life.emptyLateUpdate) {
        lateUpdaters_.Enlist(c);
    }
}

void World::EnlistTree(GameObject& object) {
    for (const auto& c : object.components_) {
        Enlist(*c);
    }
    for (const auto& child : object.transform().Children()) {
        EnlistTree(*child);
    }
}

void World::Wake(GameObject& object) {
    if (InConstruction() && object.activeInHierarchy() && !object.Destroying()) {
        EnlistTree(object);
    }
    if (InConstruction() || !object.activeInHierarchy() || object.Destroying()) {
        return;
    }
    auto token = object.Token();
    // By index: a hook may add components or children.
    for (std::size_t i = 0; i < object.components_.size() && token->alive; ++i) {
        Component& c = *object.components_[i];
        if (!object.activeInHierarchy()) {
            return;
        }
        WakeComponent(c);
    }
    const auto& children = object.transform().Children();
    for (std::size_t i = 0; i < children.size() && token->alive; ++i) {
        GameObject& child = *children[i];
        if (child.activeSelf()) {
            Wake(child);
        }
    }
}

void World::Sleep(GameObject& object) {
    auto token = object.Token();
    for (std::size_t i = 0; i < object.components_.size() && token->alive; ++i) {
        Component& c = *object.components_[i];
        if (c.Life().enabledRunning) {
            c.Life().enabledRunning = false;
            Guard("OnDisable", c, [&] { c.OnDisable(); });
        }
    }
    const auto& children = object.transform().Children();
    for (std::size_t i = 0; i < children.size() && token->alive; ++i) {
        Sleep(*children[i]);
    }
}

void World::SetComponentEnabled(Component& c, bool value) {
    if (value) {
        Enlist(c);
    }
    if (InConstruction() || !c.gameObject().activeInHierarchy() || c.Life().destroying) {
        return;
    }
    if (value) {
        WakeComponent(c);
    } else if (c.Life().enabledRunning) {
        c.Life().enabledRunning = false;
        Guard("OnDisable", c, [&] { c.OnDisable(); });
    }
}

void World::Destroy(Object* object, double delay) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (delay > 0) {
        delayed_.push_back({object->Token(), Time::time + delay});
        return;
    }
    destroyQueue_.push_back(object->Token());
}

void World::DestroyCallbacks(GameObject& object) {
    object.destroying_ = true;
    const auto& children = object.transform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->destroying_) {
            DestroyCallbacks(*children[i]);
        }
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.Life().enabledRunning) {
            c.Life().enabledRunning = false;
            Guard("OnDisable", c, [&] { c.OnDisable(); });
        }
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.Life().destroying) {
            c.Life().destroying = true;
            if (c.Life().awoken) {
                Guard("OnDestroy", c, [&] { c.OnDestroy(); });
            }
        }
    }
}

void World::InvalidateTree(GameObject& object) {
    for (const auto& child : object.transform().Children()) {
        InvalidateTree(*child);
    }
    for (const auto& c : object.components_) {
        Unregister(*c);
        c->Invalidate();
    }
    object.Invalidate();
}

void World::DestroyComponent(Component& c) {
    if (dynamic_cast<Transform*>(&c) != nullptr) {
        Log::Error("Can't destroy Transform component of '" + c.gameObject().name + "'.");
        return;
    }
    if (c.Life().destroying) {
        return;
    }
    if (c.Life().enabledRunning) {
        c.Life().enabledRunning = false;
        Guard("OnDisable", c, [&] { c.OnDisable(); });
    }
    c.Life().destroying = true;
    if (c.Life().awoken) {
        Guard("OnDestroy", c, [&] { c.OnDestroy(); });
    }
    Unregister(c);
    c.Invalidate();
    auto& list = c.gameObject().components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            auto owned = std::move(*it);
            list.erase(it);
            return;
        }
    }
}

void World::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            DestroyImmediate(&c->gameObject());
            return;
        }
        DestroyComponent(*c);
        return;
    }
    auto* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        object->Invalidate();
        return;
    }
    if (go->destroying_) {
        return;
    }
    auto token = go->Token();
    DestroyCallbacks(*go);
    if (!token->alive) {
        return;
    }
    InvalidateTree(*go);
    Scheduler::EndInactive();
    auto owned = Detach(*go);
    owned.reset();
}

void World::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(object)) {
            go = &c->gameObject();
        } else {
            return;
        }
    }
    if (go->transform().parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (go->rootScene_ == &Persistent()) {
        return;
    }
    auto owned = Detach(*go);
    AddRoot(Persistent(), std::move(owned));
}

void World::ProcessDestroys() {
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        auto token = it->target.lock();
        if (!token || !token->alive) {
            it = delayed_.erase(it);
        } else if (Time::Elapsed(Time::time, it->due, 0)) {
            destroyQueue_.push_back(token);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // A destroy callback may queue more destroys; they happen in this pass too.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& weak : queue) {
            if (auto token = weak.lock(); token && token->alive) {
                DestroyImmediate(token->target);
            }
        }
    }
    if (iterating_ == 0) {
        Compact();
    }
}

void World::Compact() {
    components_.Compact();
    updaters_.Compact();
    lateUpdaters_.Compact();
}

template <typename F> void World::ForEachLive(PassList& list, const F& fn, bool Component::LifeState::*emptyHook) {
    ++iterating_;
    // Components attached from here on wait for the next pass; removals leave null slots that are skipped.
    // One woken again during the pass is put back in its creation place, and met if the walk has not passed it.
    const long newer = nextOrder_;
    std::uint64_t insertions = list.insertions;
    long lastOrder = -1;
    // An object's components sit side by side in creation order: its hierarchy is walked once for all
    // of them, unless a hook changed an active flag or a parent meanwhile.
    const GameObject* lastObject = nullptr;
    std::uint64_t lastChanges = 0;
    bool lastActive = false;
    for (std::size_t i = 0;; ++i) {
        if (list.insertions != insertions) {
            insertions = list.insertions;
            i = static_cast<std::size_t>(std::upper_bound(list.orders.begin(), list.orders.end(), lastOrder) -
                                         list.orders.begin());
        }
        if (i >= list.items.size() || list.orders[i] >= newer) {
            break;
        }
        lastOrder = list.orders[i];
        Component* c = list.items[i];
        if (c == nullptr) {
            continue;
        }
        if (emptyHook != nullptr && c->Life().*emptyHook) {
            list.Remove(*c);
            continue;
        }
        if (!c->enabled() || !c->Life().awoken || c->Life().destroying) {
            // A frame list lets a disabled component go: enabling it puts it back.
            if (emptyHook != nullptr && !c->enabled()) {
                list.Remove(*c);
            }
            continue;
        }
        const GameObject* object = &c->gameObject();
        if (object != lastObject || detail::hierarchyChanges != lastChanges) {
            lastObject = object;
            lastChanges = detail::hierarchyChanges;
            lastActive = object->ActiveInHierarchyAt(detail::hierarchyChanges);
        }
        if (lastActive) {
            fn(*c);
        } else if (emptyHook != nullptr) {
            // Switched off: waking its object puts it back.
            list.Remove(*c);
        }
    }
    --iterating_;
}

void World::RunStarts() {
    // Most frames wake nothing: no pass at all then.
    if (pendingStarts_.empty()) {
        return;
    }
    // Those that wake during this pass wait for the next one.
    std::vector<std::shared_ptr<LifeToken>> due;
    for (const auto& weak : std::exchange(pendingStarts_, {})) {
        if (auto token = weak.lock(); token && token->alive) {
            due.push_back(std::move(token));
        }
    }
    auto order = [](const std::shared_ptr<LifeToken>& t) { return static_cast<Component*>(t->target)->Life().order; };
    std::sort(due.begin(), due.end(), [&](const auto& a, const auto& b) { return order(a) < order(b); });
    due.erase(std::unique(due.begin(), due.end()), due.end());
    // One asleep by its turn is left out: waking puts it back in line.
    for (const auto& token : due) {
        if (!token->alive) {
            continue;
        }
        auto& c = *static_cast<Component*>(token->target);
        if (!c.Life().started && c.Life().awoken && c.enabled() && !c.Life().destroying &&
            c.gameObject().activeInHierarchy()) {
            c.Life().started = true;
            Guard("Start", c, [&] { c.Start(); });
        }
    }
}

template <typename F>
void World::RunFrameHook(PassList& list, const char* name, const F& hook, bool Component::LifeState::*emptyHook) {
    ForEachLive(
        list,
        [name, &hook](Component& c) {
            if (c.Life().started) {
                Guard(name, c, [&] { hook(c); });
            }
        },
        emptyHook);
}

void World::RunUpdates() {
    RunFrameHook(
        updaters_, "Update", [](Component& c) { c.Update(); }, &Component::LifeState::emptyUpdate);
}

void World::RunLateUpdates() {
    RunFrameHook(
        lateUpdaters_, "LateUpdate", [](Component& c) { c.LateUpdate(); }, &Component::LifeState::emptyLateUpdate);
}

void World::BroadcastFocus(bool focus) {
    ForEachLive(components_,
                [focus](Component& c) { Guard("OnApplicationFocus", c, [&] { c.OnApplicationFocus(focus); }); });
}

void World::BroadcastPause(bool pause) {
    ForEachLive(components_,
                [pause](Component& c) { Guard("OnApplicationPause", c, [&] { c.OnApplicationPause(pause); }); });
}

void World::BroadcastQuit() {
    ForEachLive(components_, [](Component& c) { Guard("OnApplicationQuit", c, [&] { c.OnApplicationQuit(); }); });
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    if (Transform* parent = object.transform().parent()) {
        return parent->DetachChild(&object);
    }
    Scene* scene = object.rootScene_;
    object.rootScene_ = nullptr;
    if (scene == nullptr) {
        return nullptr;
    }
    auto& roots = scene->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == &object) {
            auto owned = std::move(*it);
            roots.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void World::AddRoot(Scene& scene, std::unique_ptr<GameObject> object) {
    object->rootScene_ = &scene;
    scene.roots_.push_back(std::move(object));
}

std::size_t World::ComponentCount() const {
    std::size_t n = 0;
    for (auto* c : components_.items) {
        n += c != nullptr ? 1 : 0;
    }
    return n;
}

void World::Reset() {
    DestroyAll();
    ProcessDestroys();
    scenes_.clear();
    persistent_.reset();
    components_ = PassList(0);
    updaters_ = PassList(1);
    lateUpdaters_ = PassList(2);
    pendingStarts_.clear();
    destroyQueue_.clear();
    delayed_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    nextOrder_ = 0;
    building_ = nullptr;
}

} // namespace platform
