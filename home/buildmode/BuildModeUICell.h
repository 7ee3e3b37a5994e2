#pragma once
// BuildModeUICell: one cell of the build bar: a kind's icon, how many are left to place and its effect.
// A drag pointing at most 45 degrees away from straight up pulls a building out; any other drag
// scrolls the bar.

#include "platform/core/Event.h"       // count refreshes
#include "platform/core/Math.h"        // the press point
#include "platform/scene/Component.h"  // BuildModeUICell is a component
#include "platform/scene/Ref.h"        // scene references
#include "platform/ui/EventHandlers.h" // pointer events

namespace platform {
class CanvasGroup;
class Image;
class Text;
} // namespace platform
class HomeManager;
class BuildModeManager;

class BuildModeUICell final : public platform::Component,
                              public platform::IPointerDownHandler,
                              public platform::IBeginDragHandler,
                              public platform::IDragHandler,
                              public platform::IEndDragHandler {
public:
    static constexpr const char* ClassName = "BuildModeUICell";
    static constexpr const char* IconPath = "BuildingIcon/icon_{0}";
    // cos 45 degrees as a float: a drag exactly 45 degrees up still pulls.
    static constexpr float PullLimit = 0.70710677f;

    // The hub, from the service registry: cells are made by the bar's list, not by the hub.
    static platform::Ref<HomeManager> homeManager();
    static platform::Ref<::BuildModeManager> buildModeManager();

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

    platform::ScopedConnection destroyConnection;
    platform::ScopedConnection buyConnection;
    platform::ScopedConnection clearConnection;
};
