#include "platform/scene/Transform.h"

#include "platform/routine/Scheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace platform {

namespace {
float SafeInverse(float v) {
    return v != 0 ? 1.0f / v : 0.0f;
}
} // namespace

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw ArgumentError("Transform child out of bounds: " + std::to_string(index) + " of " +
                            std::to_string(childCount()) + " in '" + gameObject().name + "'");
    }
    return &children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
            if (parent_->children_[i].get() == &gameObject()) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    if (Scene* s = gameObject().scene()) {
        const auto& roots = s->Roots();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i].get() == &gameObject()) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    Transform* p = parent_;
    auto owned = p->DetachChild(&gameObject());
    index = std::clamp(index, 0, p->childCount());
    p->children_.insert(p->children_.begin() + index, std::move(owned));
    parent_ = p;
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(parent_->childCount());
    }
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(const std::string& nameOrPath) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current != nullptr && start <= nameOrPath.size()) {
        std::size_t slash = nameOrPath.find('/', start);
        std::string part = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name == part && child->IsAlive()) {
                next = &child->transform();
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::FindDeep(const std::string& n) const {
    for (const auto& child : children_) {
        if (child->name == n && child->IsAlive()) {
            return &child->transform();
        }
        if (Transform* found = child->transform().FindDeep(n)) {
            return found;
        }
    }
    return nullptr;
}

std::string Transform::Path() const {
    std::string path = gameObject().name;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Up the parents in a loop: each level maps the point into its parent's space.
    Vector3 p = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        p = t->localPosition + t->localRotation * Vector3::Scale(t->localScale, p);
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = localRotation.Inverse() * (p - localPosition);
    if (localScale == Vector3::one()) {
        return unrotated; // a times 1 is a: the divisions are skipped, not the result changed
    }
    return {unrotated.x * SafeInverse(localScale.x), unrotated.y * SafeInverse(localScale.y),
            unrotated.z * SafeInverse(localScale.z)};
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    localRotation = parent_ != nullptr ? parent_->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        s = Vector3::Scale(s, t->localScale);
    }
    return s;
}

std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            auto owned = std::move(*it);
            children_.erase(it);
            owned->transform().parent_ = nullptr;
            World::Get().HierarchyChanged();
            return owned;
        }
    }
    return nullptr;
}

void Transform::AttachChild(std::unique_ptr<GameObject> child, int index) {
    child->transform().parent_ = this;
    World::Get().HierarchyChanged();
    child->rootScene_ = nullptr;
    if (index < 0 || index > childCount()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        throw ArgumentError("Cannot parent '" + gameObject().name + "' to its own descendant '" +
                            newParent->gameObject().name + "'");
    }
    World& world = World::Get();
    GameObject& go = gameObject();
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = go.activeInHierarchy();
    Scene* oldScene = go.scene();

    auto owned = world.Detach(go);
    if (newParent != nullptr) {
        newParent->AttachChild(std::move(owned));
    } else {
        world.AddRoot(oldScene != nullptr ? *oldScene : world.Active(), std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        localScale = {worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                      worldScale.z * SafeInverse(parentScale.z)};
    }

    const bool isActive = go.activeInHierarchy();
    if (isActive && !wasActive && world.InConstruction()) {
        world.EnlistTree(go);
    }
    if (wasActive != isActive && !world.InConstruction()) {
        if (isActive) {
            world.Wake(go);
        } else {
            world.Sleep(go);
            Scheduler::EndInactive();
        }
    }
}

} // namespace platform
