#pragma once
// BuildingEffectSprites: the pictures of the special buildings' effects, by key ("People", "Time",
// "Plus", "Less", numbers as written, believer keys), gathered ahead from the folder
// "BuildingEffectIcon": "icon_" pictures under their name without it, "txt" pictures without "txt".

#include "framework/services/ResourcesContainer.h"

#include <map>
#include <memory>
#include <string>

namespace platform {
class Sprite;
}

class BuildingEffectSprites final : public Zentrok::ResourcesContainer {
public:
    static constexpr const char* ClassName = "BuildingEffectSprites";
    static constexpr const char* MissingLine = "Can't find effect sprite ,key : ";

    std::map<std::string, std::shared_ptr<platform::Sprite>> sprites;

    std::string LoadPath() const override { return "BuildingEffectIcon"; }
    void Load() override;
    // Null after a warning when the key has no picture.
    std::shared_ptr<platform::Sprite> GetSprite(const std::string& key) const;
};
