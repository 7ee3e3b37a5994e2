#pragma once
// Renderer: what every drawn component shares: sorting layer and order, and materials.

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Renderer : public Component {
public:
    Renderer();

    std::string sortingLayerName() const;
    // An unknown name logs a warning and picks the Default layer.
    void SetSortingLayerName(const std::string& layerName);
    int sortingLayerID() const { return layerId_; }
    void SetSortingLayerID(int id);
    int sortingOrder = 0;

    // Shared with other renderers; starts as the world's default material.
    std::shared_ptr<Material> sharedMaterial;
    // This renderer's own copy, made from the shared one on first use (and again after the shared one
    // is replaced); it becomes the shared material, as the engine does.
    Material& material();

    // World-space extents.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled renderer on an active object, oldest first.
    static std::vector<Renderer*> All();

private:
    int layerId_ = 0;
    std::shared_ptr<Material> instance_;
};

} // namespace platform
