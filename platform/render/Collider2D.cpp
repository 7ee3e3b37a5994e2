#include "platform/render/Collider2D.h"

#include "platform/core/Statics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

#include <limits>

namespace platform {

namespace {
ComponentRegistry<Collider2D>& registry() {
    static ComponentRegistry<Collider2D> r;
    return r;
}
StaticReset reset("Collider2D", [] { registry().Clear(); });

// Samples per side of the grid searched when the middle of the bounds is outside the shape.
constexpr int InsideSearchSteps = 16;
} // namespace

Vector2 Collider2D::InsidePoint() const {
    const Bounds b = bounds();
    const Vector2 middle = b.center;
    if (OverlapPoint(middle)) {
        return middle;
    }
    Vector2 best = middle;
    float bestDistance = std::numeric_limits<float>::max();
    const Vector3 lo = b.min();
    for (int i = 0; i <= InsideSearchSteps; ++i) {
        for (int j = 0; j <= InsideSearchSteps; ++j) {
            const Vector2 p{lo.x + b.size.x * static_cast<float>(i) / InsideSearchSteps,
                            lo.y + b.size.y * static_cast<float>(j) / InsideSearchSteps};
            const float d = (p - middle).sqrMagnitude();
            if (d < bestDistance && OverlapPoint(p)) {
                best = p;
                bestDistance = d;
            }
        }
    }
    return best;
}

Renderer* Collider2D::attachedRenderer() const {
    return GetComponent<Renderer>();
}

void Collider2D::OnEnable() {
    registry().Add(*this);
}
void Collider2D::OnDisable() {
    registry().Remove(*this);
}

std::vector<Collider2D*> Collider2D::All() {
    return registry().Live();
}

} // namespace platform
