#include "platform/ui/PagedList.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {

int PagedList::pageCount() const {
    return content ? content->childCount() : 0;
}

float PagedList::PageWidth() const {
    const auto* rt = gameObject().transformAs<RectTransform>();
    return rt != nullptr ? rt->rect().width : 0;
}

float PagedList::Offset() const {
    return content ? content->anchoredPosition().x : 0;
}

void PagedList::SetOffset(float x) {
    if (RectTransform* c = content.Get()) {
        c->SetAnchoredPosition({x, c->anchoredPosition().y});
        UpdateVisibility();
    }
}

void PagedList::Refresh() {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    const int n = pageCount();
    c->anchorMin = {0, 0};
    c->anchorMax = {0, 1};
    c->pivot = {0, 0.5f};
    c->sizeDelta = {std::max(0.0f, static_cast<float>(n) * Stride() - spacing), 0};
    for (int i = 0; i < n; ++i) {
        auto* page = dynamic_cast<RectTransform*>(c->GetChild(i));
        if (page == nullptr) {
            continue;
        }
        page->anchorMin = {0, 0};
        page->anchorMax = {0, 1};
        page->pivot = {0, 0.5f};
        page->sizeDelta = {PageWidth(), 0};
        page->SetAnchoredPosition({static_cast<float>(i) * Stride(), 0});
    }
    current_ = std::clamp(current_, 0, std::max(0, n - 1));
    snapping_ = false;
    SetOffset(-static_cast<float>(current_) * Stride());
}

void PagedList::UpdateVisibility() {
    RectTransform* c = content.Get();
    if (c == nullptr || !hideOutOfView) {
        return;
    }
    const float width = PageWidth();
    const float offset = Offset();
    for (int i = 0; i < pageCount(); ++i) {
        const float left = static_cast<float>(i) * Stride() + offset;
        const bool visible = left < width && left + width > 0;
        GameObject& page = c->GetChild(i)->gameObject();
        if (page.activeSelf() != visible) {
            page.SetActive(visible);
        }
    }
}

void PagedList::GoToPage(int page, bool animate) {
    const int n = pageCount();
    if (n == 0) {
        return;
    }
    page = std::clamp(page, 0, n - 1);
    const float target = -static_cast<float>(page) * Stride();
    if (animate && snapDuration > 0) {
        snapping_ = true;
        snapFrom_ = Offset();
        snapTo_ = target;
        snapElapsed_ = 0;
    } else {
        snapping_ = false;
        SetOffset(target);
    }
    if (page != current_) {
        current_ = page;
        OnPageChanged.Raise(page);
    }
}

void PagedList::Start() {
    Refresh();
}

void PagedList::LateUpdate() {
    if (!snapping_ || dragging_) {
        return;
    }
    snapElapsed_ += static_cast<float>(Time::unscaledDeltaTime);
    const float t = Mathf::Clamp01(snapElapsed_ / snapDuration);
    const float eased = 1 - (1 - t) * (1 - t);
    SetOffset(Mathf::LerpUnclamped(snapFrom_, snapTo_, eased));
    if (t >= 1) {
        snapping_ = false;
    }
}

bool PagedList::LocalX(Vector2 screen, float& x) const {
    auto* rt = gameObject().transformAs<RectTransform>();
    auto local = rt != nullptr ? rt->ScreenToLocalPoint(screen) : std::nullopt;
    if (!local) {
        return false;
    }
    x = local->x;
    return true;
}

void PagedList::OnBeginDrag(PointerEventData& data) {
    if (data.button != InputButton::Left || !content || !LocalX(data.position, cursorStart_)) {
        return;
    }
    dragging_ = true;
    snapping_ = false;
    dragStartOffset_ = Offset();
}

void PagedList::OnDrag(PointerEventData& data) {
    float x = 0;
    if (!dragging_ || !LocalX(data.position, x)) {
        return;
    }
    const float lowest = -static_cast<float>(std::max(0, pageCount() - 1)) * Stride();
    SetOffset(Mathf::Clamp(dragStartOffset_ + (x - cursorStart_), lowest, 0.0f));
}

void PagedList::OnEndDrag(PointerEventData&) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    const float stride = Stride();
    if (stride <= 0) {
        return;
    }
    const float moved = Offset() - dragStartOffset_;
    int target = static_cast<int>(std::lround(-Offset() / stride));
    if (target == current_ && std::fabs(moved) > swipeFraction * stride) {
        target += moved < 0 ? 1 : -1;
    }
    GoToPage(target, true);
}

} // namespace platform
