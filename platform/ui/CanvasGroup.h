#pragma once
// CanvasGroup: alpha, interactable and raycast blocking for a whole subtree. Values multiply (alpha)
// or combine (the flags) with the groups above, up to a group that ignores its parents.

#include "platform/scene/Component.h"

namespace platform {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    // False lets the pointer pass through the subtree to whatever lies below.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on the object and above it add up to.
    static Effective Resolve(const GameObject& object);
};

} // namespace platform
