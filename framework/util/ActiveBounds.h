#pragma once
// ActiveBounds: the walk ImageExt and SpriteRendererExt share: widen four extents by one box per
// object, then, when asked, by the boxes of the direct children that carry the same component.

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Zentrok::detail {

struct Extents {
    float& minX;
    float& minY;
    float& maxX;
    float& maxY;

    void Widen(float loX, float loY, float hiX, float hiY) const {
        minX = std::min(minX, loX);
        minY = std::min(minY, loY);
        maxX = std::max(maxX, hiX);
        maxY = std::max(maxY, hiY);
    }
};

// `visit(component)` widens the extents by one component's box.
template <typename T, typename Visit> void WidenWithChildren(T& component, bool includeChildren, const Visit& visit) {
    visit(component);
    if (!includeChildren) {
        return;
    }
    const auto& children = component.transform().Children();
    for (const auto& child : children) {
        if (auto* c = child->template GetComponent<T>()) {
            WidenWithChildren(*c, includeChildren, visit);
        }
    }
}

} // namespace Zentrok::detail
