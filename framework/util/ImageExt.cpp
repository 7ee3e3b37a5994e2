/*
 * Measures images by laying each sprite's size around its pivot and widening the caller's extents
 * with the result. The static fields are scratch space shared by all calls, overwritten for each
 * image measured.
 */
#include "framework/util/ImageExt.h"

#include "framework/util/ActiveBounds.h"
#include "platform/core/Statics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace Zentrok {

namespace {
StaticReset reset("ImageExt", [] {
    ImageExt::_anchorX = ImageExt::_anchorY = 0;
    ImageExt::_boundsMinX = ImageExt::_boundsMinY = ImageExt::_boundsMaxX = ImageExt::_boundsMaxY = 0;
});
} // namespace

void ImageExt::GetActiveBounds(Image& image, float& minX, float& minY, float& maxX, float& maxY, bool includeChildren,
                               const IgnoreSprite& shouldIgnoreSprite) {
    // These are references to the caller's arguments, which must hold starting values because they
    // are only ever widened, never reset.
    const detail::Extents extents{minX, minY, maxX, maxY};
    detail::WidenWithChildren(image, includeChildren, [&](Image& img) {
        const Sprite* sprite = img.sprite.get();
        if (sprite == nullptr || (shouldIgnoreSprite && shouldIgnoreSprite(img.gameObject(), *sprite))) {
            return;
        }
        const Vector3 world = img.transform().position();
        const Vector2 size = sprite->bounds();
        _anchorX = world.x / Image::ReferencePixelsPerUnit;
        _anchorY = world.y / Image::ReferencePixelsPerUnit;
        // A pivot x of 0.25 on a sprite 4 wide at anchor 10 spans 9 to 13.
        _boundsMinX = _anchorX - sprite->pivot.x * size.x;
        _boundsMinY = _anchorY - sprite->pivot.y * size.y;
        _boundsMaxX = _anchorX + (1 - sprite->pivot.x) * size.x;
        _boundsMaxY = _anchorY + (1 - sprite->pivot.y) * size.y;
        extents.Widen(_boundsMinX, _boundsMinY, _boundsMaxX, _boundsMaxY);
    });
}

} // namespace Zentrok
