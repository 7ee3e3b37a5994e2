#pragma once
// CanvasOrder: the graphics of every canvas of one render mode, back to front. Canvases go by
// sorting order, ties by hierarchy order; inside a canvas, by hierarchy order (later siblings on
// top). Nested canvases that override sorting form their own layer; a disabled canvas hides its tree.

#include "platform/ui/Canvas.h"

#include <vector>

namespace platform {

class Graphic;
class Transform;

class CanvasOrder {
public:
    // Valid until the scene changes.
    static std::vector<Graphic*> BackToFront(RenderMode mode);
    // Scene, then sibling indices from the root down: sorting by it gives hierarchy order.
    static std::vector<int> HierarchyKey(const Transform& transform);
};

} // namespace platform
