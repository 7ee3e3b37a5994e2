#include "platform/render/DrawOrder.h"

#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {

namespace {
DrawLevel LevelOf(const Component& c, int layerId, int order) {
    return {SortingLayer::GetLayerValueFromID(layerId), order, c.transform().position().z, c.Life().order};
}
} // namespace

bool DrawLevel::operator<(const DrawLevel& o) const {
    if (layerValue != o.layerValue) {
        return layerValue < o.layerValue;
    }
    if (order != o.order) {
        return order < o.order;
    }
    if (z != o.z) {
        return z > o.z;
    }
    return creation < o.creation;
}

DrawOrder::Key DrawOrder::Of(const Renderer& renderer) {
    return Of(renderer, renderer.sortingLayerID(), renderer.sortingOrder);
}

DrawOrder::Key DrawOrder::Of(const Component& item, int layerId, int order) {
    Key key;
    for (const Transform* t = &item.transform(); t != nullptr; t = t->parent()) {
        for (auto* group : t->gameObject().GetComponents<SortingGroup>()) {
            if (group->enabled()) {
                key.push_back(LevelOf(*group, group->sortingLayerID(), group->sortingOrder));
            }
        }
    }
    std::reverse(key.begin(), key.end());
    key.push_back(LevelOf(item, layerId, order));
    return key;
}

bool DrawOrder::Before(const Key& a, const Key& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace platform
