/*
 * Grows the caller's extents around a renderer, and on request its children, by handing one
 * callback to the walk in detail::WidenWithChildren.
 */
#include "framework/util/SpriteRendererExt.h"

#include "framework/util/ActiveBounds.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace Zentrok {

void SpriteRendererExt::GetActiveBounds(SpriteRenderer& renderer, float& minX, float& minY, float& maxX, float& maxY,
                                        bool includeChildren, const IgnoreSprite& shouldIgnoreSprite) {
    const detail::Extents extents{minX, minY, maxX, maxY};
    detail::WidenWithChildren(renderer, includeChildren, [&](SpriteRenderer& r) {
        const Sprite* sprite = r.sprite.get();
        // An empty shouldIgnoreSprite is tested before the call, because calling an empty
        // std::function throws.
        if (sprite == nullptr || (shouldIgnoreSprite && shouldIgnoreSprite(r.gameObject(), *sprite))) {
            return;
        }
        const Bounds b = r.bounds();
        extents.Widen(b.min().x, b.min().y, b.max().x, b.max().y);
    });
}

} // namespace Zentrok
