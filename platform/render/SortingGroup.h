#pragma once
// SortingGroup: the renderers under it sort as one unit at the group's layer and order, and by
// their own layer and order inside the group.

#include "platform/scene/Component.h"

#include <string>

namespace platform {

class SortingGroup : public Component {
public:
    std::string sortingLayerName() const;
    // An unknown name logs a warning and picks the Default layer.
    void SetSortingLayerName(const std::string& layerName);
    int sortingLayerID() const { return layerId_; }
    void SetSortingLayerID(int id) { layerId_ = id; }
    int sortingOrder = 0;

private:
    int layerId_ = 0;
};

} // namespace platform
