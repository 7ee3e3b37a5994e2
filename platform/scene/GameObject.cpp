#include "platform/scene/GameObject.h"

#include "platform/routine/Scheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace platform {

namespace detail {
const std::vector<std::unique_ptr<GameObject>>& ChildrenOf(const Transform* t) {
    return t->Children();
}
const Transform* ParentOf(const Transform* t) {
    return t->parent();
}
GameObject& OwnerOf(const Transform* t) {
    return t->gameObject();
}
} // namespace detail

GameObject& GameObject::CreateInternal(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform,
                                       const char* typeTag) {
    World& world = World::Get();
    std::unique_ptr<GameObject> owned(new GameObject(name));
    GameObject& go = *owned;
    transform->gameObject_ = &go;
    transform->typeTag_ = typeTag;
    transform->name = name;
    go.transform_ = transform.get();
    go.components_.push_back(std::move(transform));
    if (parent != nullptr) {
        parent->AttachChild(std::move(owned));
    } else {
        Scene& scene = world.Building() != nullptr ? *world.Building() : world.Active();
        world.AddRoot(scene, std::move(owned));
    }
    world.Created(go);
    world.Attached(*go.transform_);
    return go;
}

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
    return CreateInternal(name, parent, std::make_unique<Transform>(), &detail::ComponentTag<Transform>::id);
}

GameObject::GameObject(const std::string& n) : Object(n) {}

GameObject::~GameObject() {
    // Children go before our own components so their hooks can still see us.
    if (transform_ != nullptr) {
        transform_->children_.clear();
    }
    while (!components_.empty()) {
        components_.pop_back();
    }
}

bool GameObject::WorkOutActive(std::uint64_t changes) const {
    const Transform* parent = transform_->parent();
    activeKnown_ = activeSelf_ && (parent == nullptr || parent->gameObject().ActiveInHierarchyAt(changes));
    activeKnownAt_ = changes + 1;
    return activeKnown_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    World::Get().HierarchyChanged();
    bool isActive = activeInHierarchy();
    if (wasActive == isActive || destroying_) {
        return;
    }
    if (isActive) {
        World::Get().Wake(*this);
    } else {
        World::Get().Sleep(*this);
        Scheduler::EndInactive();
    }
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return t->gameObject().rootScene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (destroying_) {
        throw InvalidOperationError("Cannot add a component to '" + name + "' while it is being destroyed");
    }
    Component& c = *component;
    c.gameObject_ = this;
    c.name = name;
    components_.push_back(std::move(component));
    World::Get().Attached(c);
}

} // namespace platform
