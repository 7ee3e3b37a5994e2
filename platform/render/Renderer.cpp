#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

namespace {
ComponentRegistry<Renderer>& registry() {
    static ComponentRegistry<Renderer> r;
    return r;
}
StaticReset reset("Renderer", [] { registry().Clear(); });
} // namespace

Renderer::Renderer() : sharedMaterial(Material::Default()) {}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(layerId_);
}

void Renderer::SetSortingLayerName(const std::string& layerName) {
    auto id = SortingLayer::Find(layerName);
    if (!id) {
        Log::Warning("Sorting layer '" + layerName + "' does not exist; '" + name + "' uses the Default layer");
    }
    layerId_ = id.value_or(SortingLayer::DefaultID);
}

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("Sorting layer id " + std::to_string(id) + " does not exist; '" + name +
                     "' uses the Default layer");
        id = SortingLayer::DefaultID;
    }
    layerId_ = id;
}

Material& Renderer::material() {
    if (!instance_ || sharedMaterial != instance_) {
        instance_ = (sharedMaterial ? sharedMaterial : Material::Default())->Clone();
        sharedMaterial = instance_;
    }
    return *instance_;
}

void Renderer::OnEnable() {
    registry().Add(*this);
}
void Renderer::OnDisable() {
    registry().Remove(*this);
}

std::vector<Renderer*> Renderer::All() {
    return registry().Live();
}

} // namespace platform
