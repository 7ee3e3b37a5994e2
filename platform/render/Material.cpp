#include "platform/render/Material.h"

#include "platform/core/Statics.h"

namespace platform {

namespace {
std::shared_ptr<Material>& defaultMaterial() {
    static std::shared_ptr<Material> material;
    return material;
}
StaticReset reset("Material", [] { Material::Reset(); });
} // namespace

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetColor(const std::string& property, Color value) {
    colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::clear();
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) != 0 || colors_.count(property) != 0;
}

std::vector<std::string> Material::PropertyNames() const {
    std::vector<std::string> out;
    for (const auto& [property, value] : floats_) {
        out.push_back(property);
    }
    for (const auto& [property, value] : colors_) {
        out.push_back(property);
    }
    return out;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(name + " (Instance)");
    copy->floats_ = floats_;
    copy->colors_ = colors_;
    copy->path = path;
    return copy;
}

std::shared_ptr<Material> Material::Default() {
    auto& m = defaultMaterial();
    if (!m) {
        m = std::make_shared<Material>("Sprites-Default");
        m->SetColor("_Color", Color::white());
    }
    return m;
}

void Material::Reset() {
    defaultMaterial().reset();
}

} // namespace platform
