#pragma once
// DrawOrder: where a world object sits in the draw order. Sorting groups first (outermost first),
// then the object itself; at each level by sorting layer, order, depth (farther first), creation.
// The same order picks the topmost collider under the pointer.

#include <compare>
#include <vector>

namespace platform {

class Component;
class Renderer;

struct DrawLevel {
    int layerValue = 0;
    int order = 0;
    float z = 0;
    long creation = 0;
    // Less means drawn earlier (further back).
    bool operator<(const DrawLevel& o) const;
    bool operator==(const DrawLevel&) const = default;
};

class DrawOrder {
public:
    using Key = std::vector<DrawLevel>;
    static Key Of(const Renderer& renderer);
    // For an object without a renderer (a bare collider): the Default layer, order 0.
    static Key Of(const Component& item, int layerId, int order);
    // True when a is drawn before (behind) b.
    static bool Before(const Key& a, const Key& b);
};

} // namespace platform
