#include "platform/render/SortingGroup.h"

#include "platform/core/Log.h"
#include "platform/render/SortingLayer.h"

namespace platform {

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(layerId_);
}

void SortingGroup::SetSortingLayerName(const std::string& layerName) {
    auto id = SortingLayer::Find(layerName);
    if (!id) {
        Log::Warning("Sorting layer '" + layerName + "' does not exist; '" + name + "' uses the Default layer");
    }
    layerId_ = id.value_or(SortingLayer::DefaultID);
}

} // namespace platform
