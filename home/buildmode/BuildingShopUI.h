#pragma once
// BuildingShopUI: the building shop panel: every building of the table in the shop's order (unlock
// progress, ties by id), three to a row in a recycling list, with the description bubble and the
// entrance of the first three rows at every opening.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Statics.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace platform {
class Animator;
class CanvasGroup;
class Graphic;
class RecyclingList;
class ScrollRect;
class Transform;
} // namespace platform
class BuildingData;
class BuildingContent;
class BuildingShopItem;
class HomeManager;

class BuildingShopUI final : public platform::Component {
    // Raised here only; others listen through OnOpen.
    static inline platform::Event<> onOpen;
    static const platform::StaticReset eventsReset;

public:
    static constexpr const char* ClassName = "BuildingShopUI";
    static constexpr const char* OpenState = "BuildingShopOpen";
    static constexpr const char* OpenCellsEvent = "OpenCells";
    static constexpr const char* CloseCellsEvent = "CloseCells";
    static constexpr int MainButton = 2;
    static constexpr int EnteringRows = 3;
    static constexpr double RowGap = 0.05;

    platform::Ref<HomeManager> homeManager;
    bool isInit = false;
    platform::Ref<BuildingContent> buildingContent;
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::Transform> content;
    platform::Ref<platform::ScrollRect> scroll;
    // The recycling list of rows; its row count follows the shop's order.
    platform::Ref<platform::RecyclingList> list;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::CanvasGroup> contentCanvasGroup;
    platform::Ref<platform::Graphic> backBtn;
    std::vector<const BuildingData*> sortByProgressBuildingData;
    float scrollBarShowTime = 2;
    static inline const platform::EventView<> OnOpen{onOpen};

    const std::vector<const BuildingData*>& SortByProgressBuildingData() const { return sortByProgressBuildingData; }

    void Awake() override;
    void SetUp(HomeManager& hub);
    void OnDestroy() override;
    void OnNewBuildingIDsCountChange(int count);
    void Show();
    void Close();
    void OpenCells();
    void CloseCells();
    void ShowEnterAni();
    void ShowBuildingContent(platform::Vector3 pos, const std::string& text);
    void CloseBuildingContent();

private:
    platform::Routine ShowOpenAni();
    // The smoke over an item whose "new" cover came off.
    void PuffSmoke(const BuildingShopItem& item);
    void SetShown(platform::CanvasGroup& group, bool shown);

    platform::ScopedConnection newMarkConnection;
    platform::ScopedConnection holdConnection;
    platform::ScopedConnection releaseConnection;
    platform::ScopedConnection uncoverConnection;
};
