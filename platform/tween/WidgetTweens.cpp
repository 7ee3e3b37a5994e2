#include "platform/tween/WidgetTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweener.h"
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

struct GraphicColor : detail::DirectAccess {
    Graphic* graphic;
    platform::Color Get() const { return graphic->color; }
    void Set(platform::Color c) const { graphic->color = c; }
};

struct GroupAlpha : detail::DirectAccess {
    CanvasGroup* group;
    float Get() const { return group->alpha; }
    void Set(float a) const { group->alpha = a; }
};
} // namespace

Tween WidgetTweens::Fade(Graphic& graphic, float alpha, double duration) {
    return Linked(detail::StartValueTween(detail::AlphaAccess<GraphicColor>{{}, {{}, &graphic}}, alpha, duration),
                  graphic);
}

Tween WidgetTweens::Color(Graphic& graphic, platform::Color end, double duration) {
    return Linked(detail::StartValueTween(GraphicColor{{}, &graphic}, end, duration), graphic);
}

Tween WidgetTweens::Fade(CanvasGroup& group, float alpha, double duration) {
    return Linked(detail::StartValueTween(GroupAlpha{{}, &group}, alpha, duration), group);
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
