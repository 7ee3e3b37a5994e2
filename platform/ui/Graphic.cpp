#include "platform/ui/Graphic.h"

#include "platform/core/Errors.h"
#include "platform/render/Material.h"
#include "platform/render/Rasteriser.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {
Rect WorldBox(RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return Rasteriser::Around({c[0], c[1], c[2], c[3]});
}

template <typename Fn> bool ForEachMask(const Transform& from, Fn fn) {
    for (const Transform* t = &from; t != nullptr; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask2D>();
        auto* rt = dynamic_cast<RectTransform*>(const_cast<Transform*>(t));
        if (mask != nullptr && mask->enabled() && rt != nullptr && !fn(*rt)) {
            return false;
        }
    }
    return true;
}
} // namespace

RectTransform& Graphic::rectTransform() const {
    auto* rt = gameObject().transformAs<RectTransform>();
    if (rt == nullptr) {
        throw InvalidOperationError("'" + gameObject().name + "' has a " + TypeName() +
                                    " but no RectTransform; create it with GameObject::CreateWith<RectTransform>");
    }
    return *rt;
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::Resolve(gameObject()).alpha;
}

std::optional<Rect> Graphic::PaintRect() const {
    return rectTransform().rect();
}

std::shared_ptr<RenderTexture> Graphic::PaintPicture(Rect&) const {
    return nullptr;
}

std::optional<Rect> Graphic::MaskClip() const {
    std::optional<Rect> clip;
    ForEachMask(transform(), [&](RectTransform& rt) {
        const Rect box = WorldBox(rt);
        clip = clip ? Rasteriser::Intersect(*clip, box) : box;
        return true;
    });
    return clip;
}

std::optional<GraphicPaint> Graphic::Paint() {
    if (!isActiveAndEnabled()) {
        return std::nullopt;
    }
    auto local = PaintRect();
    if (!local || local->width <= 0 || local->height <= 0) {
        return std::nullopt;
    }
    RectTransform& rt = rectTransform();
    rt.SyncLayout();
    Color c = PaintColor();
    if (material && material->HasProperty("_Color")) {
        c = c * material->color();
    }
    c.a *= CanvasGroup::Resolve(gameObject()).alpha;
    const Rect& r = *local;
    GraphicPaint paint{{rt.TransformPoint({r.xMin(), r.yMin(), 0}), rt.TransformPoint({r.xMin(), r.yMax(), 0}),
                        rt.TransformPoint({r.xMax(), r.yMax(), 0}), rt.TransformPoint({r.xMax(), r.yMin(), 0})},
                       c,
                       MaskClip(),
                       nullptr,
                       {0, 0, 1, 1}};
    paint.picture = PaintPicture(paint.uv);
    return paint;
}

bool Graphic::Raycast(Vector2 screen) {
    if (!raycastTarget || !isActiveAndEnabled() || !rectTransform().ContainsScreenPoint(screen)) {
        return false;
    }
    if (!CanvasGroup::Resolve(gameObject()).blocksRaycasts) {
        return false;
    }
    return ForEachMask(transform(), [&](RectTransform& rt) { return rt.ContainsScreenPoint(screen); });
}

} // namespace platform
