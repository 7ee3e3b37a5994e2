#pragma once
// Bounds: an axis-aligned box in world space (renderer and collider extents).

#include "platform/core/Math.h"

#include <algorithm>

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // Inside on x and y (2D queries ignore depth).
    constexpr bool Contains2D(Vector2 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
    bool operator==(const Bounds&) const = default;

    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
    // The box around a set of points (an empty set gives an empty box at the origin).
    template <typename It> static Bounds Around(It first, It last) {
        if (first == last) {
            return {};
        }
        Vector3 lo = *first;
        Vector3 hi = *first;
        for (It it = first; it != last; ++it) {
            const Vector3 p = *it;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        return FromMinMax(lo, hi);
    }
};

} // namespace platform
