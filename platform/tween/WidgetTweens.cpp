#include "platform/tween/WidgetTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {

namespace {
Tween Linked(Tween tween, const Object& widget) {
    return tween.SetLink(&widget).SetTarget(&widget);
}

float Snap(float value, bool snapping) {
    return snapping ? std::round(value) : value;
}
} // namespace

Tween WidgetTweens::Fade(Graphic& graphic, float alpha, double duration) {
    return Linked(Tweens::ToAlpha([&graphic] { return graphic.color; },
                                  [&graphic](platform::Color c) { graphic.color = c; }, alpha, duration),
                  graphic);
}

Tween WidgetTweens::Color(Graphic& graphic, platform::Color end, double duration) {
    return Linked(Tweens::To([&graphic] { return graphic.color; }, [&graphic](platform::Color c) { graphic.color = c; },
                             end, duration),
                  graphic);
}

Tween WidgetTweens::Fade(CanvasGroup& group, float alpha, double duration) {
    return Linked(Tweens::To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration),
                  group);
}

Tween WidgetTweens::AnchorPos(RectTransform& rect, Vector2 end, double duration, bool snapping) {
    return Linked(Tweens::To([&rect] { return rect.anchoredPosition(); },
                             [&rect, snapping](Vector2 v) {
                                 rect.SetAnchoredPosition({Snap(v.x, snapping), Snap(v.y, snapping)});
                             },
                             end, duration),
                  rect);
}

Tween WidgetTweens::AnchorPosX(RectTransform& rect, float end, double duration, bool snapping) {
    return Linked(Tweens::To([&rect] { return rect.anchoredPosition().x; },
                             [&rect, snapping](float x) {
                                 rect.SetAnchoredPosition({Snap(x, snapping), rect.anchoredPosition().y});
                             },
                             end, duration),
                  rect);
}

Tween WidgetTweens::AnchorPosY(RectTransform& rect, float end, double duration, bool snapping) {
    return Linked(Tweens::To([&rect] { return rect.anchoredPosition().y; },
                             [&rect, snapping](float y) {
                                 rect.SetAnchoredPosition({rect.anchoredPosition().x, Snap(y, snapping)});
                             },
                             end, duration),
                  rect);
}

} // namespace platform
