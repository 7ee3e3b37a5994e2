#pragma once
// Material: a bag of named float and colour properties. Renderers share one until something asks
// for its own copy through Renderer::material().

#include "platform/core/Math.h"
#include "platform/scene/Resources.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Material : public Asset {
public:
    explicit Material(std::string materialName = "Material") : Asset(std::move(materialName)) {}

    void SetFloat(const std::string& property, float value);
    // 0 when the property was never set.
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(const std::string& property, Color value);
    // Clear when the property was never set.
    Color GetColor(const std::string& property) const;
    bool HasProperty(const std::string& property) const;
    std::vector<std::string> PropertyNames() const;

    // The main colour ("_Color").
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    // A copy with every property, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    // The material renderers start with (white "_Color"); one per world.
    static std::shared_ptr<Material> Default();
    static void Reset();

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

} // namespace platform
