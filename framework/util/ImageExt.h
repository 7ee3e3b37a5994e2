#pragma once
// ImageExt: the world extents of interface images by their sprites.

#include <functional>

namespace platform {
class GameObject;
class Image;
class Sprite;
} // namespace platform

namespace Zentrok {

class ImageExt {
public:
    // True skips the image (its children are still measured).
    using IgnoreSprite = std::function<bool(const platform::GameObject&, const platform::Sprite&)>;

    // Widens the four extents by the image's sprite box placed at the image's world position in units
    // (world position over the reference pixels per unit); images without a sprite add nothing. With
    // includeChildren the direct children that carry an image follow, recursively.
    static void GetActiveBounds(platform::Image& image, float& minX, float& minY, float& maxX, float& maxY,
                                bool includeChildren = false, const IgnoreSprite& shouldIgnoreSprite = {});

    // The steps of the last measured image.
    static inline float _anchorX = 0;
    static inline float _anchorY = 0;
    static inline float _boundsMinX = 0;
    static inline float _boundsMinY = 0;
    static inline float _boundsMaxX = 0;
    static inline float _boundsMaxY = 0;
};

} // namespace Zentrok
