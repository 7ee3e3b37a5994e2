#pragma once
// SpriteRendererExt: the world extents of sprite renderers.

#include <functional>

namespace platform {
class GameObject;
class Sprite;
class SpriteRenderer;
} // namespace platform

namespace Zentrok {

class SpriteRendererExt {
public:
    // True skips the renderer (its children are still measured).
    using IgnoreSprite = std::function<bool(const platform::GameObject&, const platform::Sprite&)>;

    // Widens the four extents by the renderer's world bounds; renderers without a sprite add nothing.
    // With includeChildren the direct children that carry a sprite renderer follow, recursively.
    static void GetActiveBounds(platform::SpriteRenderer& renderer, float& minX, float& minY, float& maxX, float& maxY,
                                bool includeChildren = false, const IgnoreSprite& shouldIgnoreSprite = {});
};

} // namespace Zentrok
