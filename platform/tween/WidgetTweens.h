#pragma once
// WidgetTweens: shortcuts for widgets, value tweens of a widget's colour, alpha or anchored position. Each
// is linked to its widget (destroying it kills the tween silently) and targets it, so
// Tweens::Kill(&widget) stops it.
//   WidgetTweens::Fade(image, 0, 0.5).SetEase(Ease::Linear).OnComplete(done);

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class RectTransform;

class WidgetTweens {
public:
    // The alpha of an image's or a text's colour.
    static Tween Fade(Graphic& graphic, float alpha, double duration);
    // The whole colour of an image or a text.
    static Tween Color(Graphic& graphic, platform::Color end, double duration);
    // A canvas group's alpha.
    static Tween Fade(CanvasGroup& group, float alpha, double duration);
    // The anchored position, or one axis of it.
    static Tween AnchorPos(RectTransform& rect, Vector2 end, double duration, bool snapping = false);
    static Tween AnchorPosX(RectTransform& rect, float end, double duration, bool snapping = false);
    static Tween AnchorPosY(RectTransform& rect, float end, double duration, bool snapping = false);
};

} // namespace platform
