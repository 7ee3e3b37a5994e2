#include "platform/ui/Slider.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {

namespace {
bool Vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
} // namespace

float Slider::Clamped(float v) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value();
    SetValueWithoutNotify(v);
    if (value() != before) {
        onValueChanged.Raise(value());
    }
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    return minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue, maxValue, v));
}

void Slider::UpdateVisuals() {
    const float n = Reversed(direction) ? 1 - normalizedValue() : normalizedValue();
    const int axis = Vertical(direction) ? 1 : 0;
    auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        if (Reversed(direction)) {
            set(fill->anchorMin, n);
        } else {
            set(fill->anchorMax, n);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        set(handle->anchorMin, n);
        set(handle->anchorMax, n);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    auto* rt = gameObject().transformAs<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    auto local = rt->ScreenToLocalPoint(screen);
    if (!local) {
        return;
    }
    const Rect r = rt->rect();
    float n = Vertical(direction) ? (r.height > 0 ? (local->y - r.y) / r.height : 0)
                                  : (r.width > 0 ? (local->x - r.x) / r.width : 0);
    n = Mathf::Clamp01(n);
    SetNormalizedValue(Reversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (data.button == InputButton::Left && IsInteractable()) {
        SetFromPointer(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == InputButton::Left && IsInteractable()) {
        SetFromPointer(data.position);
    }
}

} // namespace platform
