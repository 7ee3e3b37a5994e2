#pragma once
// Rasteriser: flat, alpha-blended rectangles into a render texture. A pixel is painted when its
// centre lies inside the rectangle, so rectangles that share an edge never overlap or leave a gap.

#include "platform/core/Math.h"

#include <initializer_list>

namespace platform {

class RenderTexture;
struct Rect;

class Rasteriser {
public:
    // `pixels` in the texture's pixel space (x right, y up from the bottom row). Source-over blending.
    static void FillRect(RenderTexture& target, const Rect& pixels, Color color);
    // `picture` stretched over `pixels` (nearest sample), the part `uv` (0..1 of it) only, multiplied by
    // `tint`, mirrored as asked; only pixels inside `clip` change.
    static void DrawPicture(RenderTexture& target, const Rect& pixels, const RenderTexture& picture, const Rect& uv,
                            Color tint, bool flipX, bool flipY, const Rect& clip);
    // The smallest rectangle holding both corners.
    static Rect Span(Vector2 a, Vector2 b);
    // The smallest rectangle holding every point.
    static Rect Around(std::initializer_list<Vector2> points);
    // Overlap of two rectangles (zero size when they do not touch).
    static Rect Intersect(const Rect& a, const Rect& b);
};

} // namespace platform
