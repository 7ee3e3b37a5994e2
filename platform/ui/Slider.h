#pragma once
// Slider: a value between minValue and maxValue, set in code or by pressing and dragging along the
// slider's rect. The fill and handle rects follow the value through their anchors.

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    // Clamped to the range (and rounded with whole numbers).
    float value() const { return Clamped(value_); }
    // Raises onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clamped(float v) const;
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();
    float value_ = 0;
};

} // namespace platform
