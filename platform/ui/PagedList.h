#pragma once
// PagedList: pages side by side, one viewport wide, flipped by dragging. On release it snaps to the
// nearest page, or to the next one in the drag's direction once the drag went past swipeFraction of a
// page. Pages out of view are deactivated. The pages are the children of the content, which is a
// child of this object (the viewport).

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class RectTransform;

class PagedList : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    float spacing = 0;
    // Unscaled seconds a snap takes (out-quad); 0 snaps at once.
    float snapDuration = 0.25f;
    float swipeFraction = 0.15f;
    bool hideOutOfView = true;
    Event<int> OnPageChanged;

    int pageCount() const;
    int currentPage() const { return current_; }
    // Clamped to the pages; raises OnPageChanged when the page changes.
    void GoToPage(int page, bool animate = true);
    void Next(bool animate = true) { GoToPage(current_ + 1, animate); }
    void Previous(bool animate = true) { GoToPage(current_ - 1, animate); }
    // Lays the pages out again (after adding or removing some) and settles on the current page.
    void Refresh();
    bool isSnapping() const { return snapping_; }
    bool isDragging() const { return dragging_; }

    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    float PageWidth() const;
    float Stride() const { return PageWidth() + spacing; }
    float Offset() const;
    void SetOffset(float x);
    void UpdateVisibility();
    bool LocalX(Vector2 screen, float& x) const;

    int current_ = 0;
    bool dragging_ = false;
    float dragStartOffset_ = 0;
    float cursorStart_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0;
    float snapTo_ = 0;
    float snapElapsed_ = 0;
};

} // namespace platform
