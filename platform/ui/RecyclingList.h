#pragma once
// RecyclingList: a long list in a scroll view with only as many cell objects as fit the viewport
// (plus one). As the content scrolls, cells that leave the view are moved to the indices coming into
// it and filled again through the cell callback. The list scrolls vertically (top to bottom) when
// its scroll rect scrolls vertically, else horizontally (left to right); it sizes the content.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <vector>

namespace platform {

class GameObject;
class ScrollRect;

class RecyclingList : public Component {
public:
    // Null: the scroll rect on this object.
    Ref<ScrollRect> scrollRect;
    int totalCount = 0;
    // Size of one cell along the scroll axis, the gap between cells, and the space before the first
    // and after the last cell.
    float cellExtent = 100;
    float spacing = 0;
    float padding = 0;
    // Builds the inside of one reusable cell (the cell object is made with a RectTransform under the content).
    std::function<void(GameObject& cell)> cellBuilder;
    // Fills a cell for a data index.
    std::function<void(GameObject& cell, int index)> onCell;

    // Sizes the content for totalCount, scrolls so startIndex comes first, and fills every cell.
    void RefillCells(int startIndex = 0);
    // Keeps the scroll position (clamped to a shorter list) and fills every visible cell again.
    void RefreshCells();

    int firstIndex() const { return first_; }
    // Cell objects made so far (shown or parked).
    int cellCount() const { return static_cast<int>(cells_.size()); }
    // The cell showing an index, or null when it is out of view.
    GameObject* CellFor(int index) const;
    // The index a cell shows, or -1.
    int IndexOf(const GameObject& cell) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    bool Vertical() const;
    float Stride() const { return cellExtent + spacing; }
    float ContentExtent() const;
    float ViewExtent() const;
    float Scrolled() const;
    void SetScrolled(float distance);
    int FirstVisible() const;
    int PoolSize() const;
    void LayoutContent();
    void EnsureCells(int count);
    void Place(GameObject& cell, int index);
    void Assign(int first, bool refill);
    void Follow();

    std::vector<Ref<GameObject>> cells_;
    std::vector<int> indices_;
    int first_ = 0;
    bool filled_ = false;
    ScopedConnection scrolled_;
};

} // namespace platform
