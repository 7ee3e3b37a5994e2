#include "platform/render/Physics2D.h"

#include "platform/core/Statics.h"
#include "platform/render/Collider2D.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {

namespace {
StaticReset reset("Physics2D", [] { Physics2D::Reset(); });

DrawOrder::Key KeyOf(const Collider2D& c) {
    if (const Renderer* r = c.attachedRenderer()) {
        return DrawOrder::Of(*r);
    }
    return DrawOrder::Of(c, SortingLayer::DefaultID, 0);
}

bool Hits(const Collider2D& c, Vector2 worldPoint, int layerMask) {
    return c.isActiveAndEnabled() && (!c.isTrigger || Physics2D::queriesHitTriggers) &&
           LayerMask::Contains(layerMask, c.gameObject().layer) && c.OverlapPoint(worldPoint);
}
} // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint, int layerMask) {
    Collider2D* top = nullptr;
    DrawOrder::Key topKey;
    for (Collider2D* c : Collider2D::All()) {
        if (!Hits(*c, worldPoint, layerMask)) {
            continue;
        }
        auto key = KeyOf(*c);
        if (top == nullptr || !DrawOrder::Before(key, topKey)) {
            top = c;
            topKey = std::move(key);
        }
    }
    return top;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint, int layerMask) {
    std::vector<std::pair<DrawOrder::Key, Collider2D*>> hits;
    for (Collider2D* c : Collider2D::All()) {
        if (Hits(*c, worldPoint, layerMask)) {
            hits.emplace_back(KeyOf(*c), c);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return DrawOrder::Before(b.first, a.first); });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (auto& h : hits) {
        out.push_back(h.second);
    }
    return out;
}

void Physics2D::Reset() {
    queriesHitTriggers = true;
}

} // namespace platform
