#pragma once
// ScrollRect: moves its content inside a viewport by dragging, with elastic or clamped edges and
// inertia after release. Drags on the widgets inside it bubble up to it (they do not handle drags
// themselves). The content is expected to sit in the viewport's space (a child of it), as scroll
// views are built; positions and deltas are worked out in the viewport's local units.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

#include <cstdint>
#include <vector>

namespace platform {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // Null: this object's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic edge takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    // Content units per second, in the viewport's space.
    Vector2 velocity;
    // Raised in LateUpdate with the normalised position when the content or the bounds moved.
    Event<Vector2> onValueChanged;

    // 0 at the left / bottom of the content, 1 at the right / top.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() { return NormalizedOn(0); }
    float verticalNormalizedPosition() { return NormalizedOn(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }
    RectTransform* viewRect() const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };
    void UpdateBounds();
    // The layout key of the view and the content as they stand.
    void TakeBoundsKey(RectTransform& view, RectTransform& c, std::vector<std::uint32_t>& key) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOn(int axis);
    void SetNormalizedOn(int axis, float value);
    bool LocalCursor(Vector2 screen, Vector2& local) const;

    Box view_;
    Box content_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    bool dragging_ = false;
    Vector2 prevPosition_;
    Box prevView_;
    Box prevContent_;
    bool hasPrev_ = false;
    // What the bounds were computed from, and the content's anchored position right after: while nothing
    // in the view's or the content's layout changes (a closed shop), the frame reuses both.
    std::vector<std::uint32_t> boundsKey_;
    std::vector<std::uint32_t> scratchKey_;
    bool boundsKnown_ = false;
    Vector2 contentAnchored_;
};

} // namespace platform
