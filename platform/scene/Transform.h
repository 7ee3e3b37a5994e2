#pragma once
// Transform: parent, ordered children, local position / rotation / scale and world conversions.
// A parent owns its children.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    // Reparents; with worldPositionStays the world position, rotation and scale are kept.
    // A null parent makes the object a root of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    // Direct child by name, or a "/"-separated path of names.
    Transform* Find(const std::string& nameOrPath) const;
    // Any descendant by name, depth first.
    Transform* FindDeep(const std::string& name) const;
    // "Root/Child/Leaf".
    std::string Path() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // Owned children, for the world's traversals.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

private:
    friend class GameObject;
    friend class World;
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AttachChild(std::unique_ptr<GameObject> child, int index = -1);

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
};

} // namespace platform

#include "platform/scene/GameObject.h"
