#include "platform/ui/RecyclingList.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

ScrollRect* RecyclingList::Scroll() const {
    if (ScrollRect* s = scrollRect.Get()) {
        return s;
    }
    return GetComponent<ScrollRect>();
}

bool RecyclingList::Vertical() const {
    const ScrollRect* s = Scroll();
    return s == nullptr || s->vertical || !s->horizontal;
}

float RecyclingList::ContentExtent() const {
    const int n = std::max(0, totalCount);
    return padding * 2 + static_cast<float>(n) * cellExtent + static_cast<float>(std::max(0, n - 1)) * spacing;
}

float RecyclingList::ViewExtent() const {
    const ScrollRect* s = Scroll();
    RectTransform* view = s != nullptr ? s->viewRect() : nullptr;
    if (view == nullptr) {
        return 0;
    }
    const Rect r = view->rect();
    return Vertical() ? r.height : r.width;
}

// Distance the content has moved past the viewport's start edge (top or left).
float RecyclingList::Scrolled() const {
    const ScrollRect* s = Scroll();
    RectTransform* view = s != nullptr ? s->viewRect() : nullptr;
    RectTransform* content = s != nullptr ? s->content.Get() : nullptr;
    if (view == nullptr || content == nullptr) {
        return 0;
    }
    const auto corners = content->GetWorldCorners();
    const Rect vr = view->rect();
    if (Vertical()) {
        return view->InverseTransformPoint(corners[1]).y - vr.yMax();
    }
    return vr.xMin() - view->InverseTransformPoint(corners[1]).x;
}

void RecyclingList::SetScrolled(float distance) {
    ScrollRect* s = Scroll();
    RectTransform* content = s != nullptr ? s->content.Get() : nullptr;
    if (content == nullptr) {
        return;
    }
    const float most = std::max(0.0f, ContentExtent() - ViewExtent());
    const float d = Mathf::Clamp(distance, 0.0f, most);
    Vector2 p = content->anchoredPosition();
    (Vertical() ? p.y : p.x) = Vertical() ? d : -d;
    content->SetAnchoredPosition(p);
    s->StopMovement();
}

int RecyclingList::PoolSize() const {
    if (Stride() <= 0) {
        return 0;
    }
    const int fit = static_cast<int>(std::ceil(ViewExtent() / Stride())) + 1;
    return std::clamp(fit, 0, std::max(0, totalCount));
}

int RecyclingList::FirstVisible() const {
    if (Stride() <= 0) {
        return 0;
    }
    const int first = static_cast<int>(std::floor((Scrolled() - padding) / Stride()));
    return std::clamp(first, 0, std::max(0, totalCount - PoolSize()));
}

void RecyclingList::LayoutContent() {
    ScrollRect* s = Scroll();
    RectTransform* content = s != nullptr ? s->content.Get() : nullptr;
    if (content == nullptr) {
        return;
    }
    const Vector2 at = content->anchoredPosition();
    if (Vertical()) {
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, ContentExtent()};
    } else {
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
        content->sizeDelta = {ContentExtent(), 0};
    }
    content->SetAnchoredPosition(at);
}

void RecyclingList::EnsureCells(int count) {
    ScrollRect* s = Scroll();
    RectTransform* content = s != nullptr ? s->content.Get() : nullptr;
    if (content == nullptr) {
        return;
    }
    // Cells destroyed from outside are forgotten (with the index each showed).
    std::vector<Ref<GameObject>> alive;
    std::vector<int> shown;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].IsAlive()) {
            alive.push_back(cells_[i]);
            shown.push_back(indices_[i]);
        }
    }
    cells_ = std::move(alive);
    indices_ = std::move(shown);
    while (cellCount() < count) {
        GameObject* cell = nullptr;
        {
            World::ConstructionScope scope;
            cell = &GameObject::CreateWith<RectTransform>("Cell" + std::to_string(cells_.size()), content);
            if (cellBuilder) {
                World::Guard("cell builder", [&] { cellBuilder(*cell); });
            }
        }
        cells_.emplace_back(cell);
        indices_.push_back(-1);
    }
}

void RecyclingList::Place(GameObject& cell, int index) {
    auto* rt = cell.transformAs<RectTransform>();
    const float offset = padding + static_cast<float>(index) * Stride();
    if (Vertical()) {
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta.y = cellExtent;
        rt->SetAnchoredPosition({0, -offset});
    } else {
        rt->anchorMin = rt->anchorMax = {0, 0.5f};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta.x = cellExtent;
        rt->SetAnchoredPosition({offset, 0});
    }
}

void RecyclingList::Assign(int first, bool refill) {
    const int pool = PoolSize();
    EnsureCells(pool);
    first_ = first;
    std::vector<bool> shown(static_cast<std::size_t>(pool), false);
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int index = indices_[i];
        const bool inWindow = index >= first && index < first + pool && index < totalCount;
        if (inWindow && !refill) {
            shown[static_cast<std::size_t>(index - first)] = true;
        } else {
            free.push_back(i);
        }
    }
    std::size_t next = 0;
    for (int k = 0; k < pool; ++k) {
        if (shown[static_cast<std::size_t>(k)]) {
            continue;
        }
        const std::size_t slot = free[next++];
        GameObject* cell = cells_[slot].Get();
        const int index = first + k;
        indices_[slot] = index;
        Place(*cell, index);
        cell->SetActive(true);
        if (onCell) {
            World::Guard("cell callback", [&] { onCell(*cell, index); });
        }
    }
    // Cells beyond what the view needs wait, hidden, for a longer list.
    for (; next < free.size(); ++next) {
        const std::size_t slot = free[next];
        indices_[slot] = -1;
        if (GameObject* cell = cells_[slot].Get()) {
            cell->SetActive(false);
        }
    }
    filled_ = true;
}

void RecyclingList::RefillCells(int startIndex) {
    LayoutContent();
    SetScrolled(padding + static_cast<float>(std::max(0, startIndex)) * Stride());
    Assign(FirstVisible(), true);
}

void RecyclingList::RefreshCells() {
    const float scrolled = Scrolled();
    LayoutContent();
    SetScrolled(scrolled);
    Assign(FirstVisible(), true);
}

GameObject* RecyclingList::CellFor(int index) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (indices_[i] == index && index >= 0) {
            return cells_[i].Get();
        }
    }
    return nullptr;
}

int RecyclingList::IndexOf(const GameObject& cell) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].Get() == &cell) {
            return indices_[i];
        }
    }
    return -1;
}

void RecyclingList::Follow() {
    if (!filled_) {
        return;
    }
    const int first = FirstVisible();
    if (first != first_ || PoolSize() > cellCount()) {
        Assign(first, false);
    }
}

void RecyclingList::OnEnable() {
    if (ScrollRect* s = Scroll()) {
        scrolled_ = s->onValueChanged.Subscribe([this](Vector2) { Follow(); });
    }
}

void RecyclingList::OnDisable() {
    scrolled_.Disconnect();
}

void RecyclingList::LateUpdate() {
    // A running scroll rect says when its content or view changed (onValueChanged); looking every frame
    // as well would walk every cell's rect for nothing.
    const ScrollRect* scroll = Scroll();
    if (scroll == nullptr || !scroll->isActiveAndEnabled()) {
        Follow();
    }
}

} // namespace platform
