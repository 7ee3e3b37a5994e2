#pragma once
// BuildModeUICell: one cell of the build bar: a kind's icon, how many are left to place and its effect.
// A drag pointing at most 45 degrees away from straight up pulls a building out; any other drag
// scrolls the bar.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class CanvasGroup;
class Image;
class ScrollRect;
class Text;
} // namespace platform

class BuildModeUICell final : public platform::Component,
                              public platform::IPointerDownHandler,
                              public platform::IBeginDragHandler,
                              public platform::IDragHandler,
                              public platform::IEndDragHandler {
    // Raised by the cells only; the build mode listens through the views below.
    static inline platform::Event<platform::Vector3, int> onPullBuilding;
    static inline platform::Event<platform::Vector3> onDragBuilding;
    static inline platform::Event<> onDropBuilding;
    static const platform::StaticReset eventsReset;

public:
    static constexpr const char* ClassName = "BuildModeUICell";
    static constexpr const char* IconPath = "BuildingIcon/icon_{0}";
    // cos 45 degrees as a float: a drag exactly 45 degrees up still pulls.
    static constexpr float PullLimit = 0.70710677f;

    // A building is pulled out of a cell (the screen point, the kind), dragged on, and dropped.
    static inline const platform::EventView<platform::Vector3, int> OnPullBuilding{onPullBuilding};
    static inline const platform::EventView<platform::Vector3> OnDragBuilding{onDragBuilding};
    static inline const platform::EventView<> OnDropBuilding{onDropBuilding};

    platform::Ref<platform::Image> buildingIcon;
    platform::Ref<platform::Text> amount;
    platform::Ref<platform::Image> effectIcon;
    platform::Ref<platform::Image> signed_;
    platform::Ref<platform::Image> num;
    platform::Ref<platform::CanvasGroup> effectGroup;
    int buildingID = 0;
    bool isBuildMode = false;
    platform::Vector2 downPos;

    // Whether a drag from `from` to `to` points up enough to pull a building out (no movement: no).
    static bool PointsUp(platform::Vector2 from, platform::Vector2 to);

    void Start() override;
    void onUpdateItem(int i);
    void UpdateInfo();
    void UpdateInfo(int) { UpdateInfo(); }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

private:
    void SetScrolling(bool on);
    // The bar's scroll view around the cell: drags that pull nothing scroll it.
    platform::ScrollRect* Bar() const;

    platform::ScopedConnection destroyConnection;
    platform::ScopedConnection buyConnection;
    platform::ScopedConnection clearConnection;
};
