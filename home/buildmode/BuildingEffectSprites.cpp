/*
 * Load fills a map from the folder's pictures, and GetSprite only reads that map, so a lookup
 * before Load finds nothing.
 */
#include "home/buildmode/BuildingEffectSprites.h"

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace {
// Removes the first occurrence only: "icon_People" becomes "People" and "txt5" becomes "5".
std::string Without(std::string name, const std::string& part) {
    if (const auto at = name.find(part); at != std::string::npos) {
        name.erase(at, part.size());
    }
    return name;
}

// The last part of a resource path.
std::string FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

void BuildingEffectSprites::Load() {
    sprites.clear();
    for (const auto& sprite : Resources::LoadAll<Sprite>(LoadPath())) {
        const std::string spriteName = FileName(sprite->name);
        // "icon" is tested first, so a name holding both words counts as an icon; a name with
        // neither is skipped. If two pictures end up with the same key, the later one replaces the
        // earlier.
        if (spriteName.find("icon") != std::string::npos) {
            sprites[Without(spriteName, "icon_")] = sprite;
        } else if (spriteName.find("txt") != std::string::npos) {
            sprites[Without(spriteName, "txt")] = sprite;
        }
    }
}

std::shared_ptr<Sprite> BuildingEffectSprites::GetSprite(const std::string& key) const {
    if (const auto it = sprites.find(key); it != sprites.end()) {
        return it->second;
    }
    Log::Warning(MissingLine + key);
    return nullptr;
}
