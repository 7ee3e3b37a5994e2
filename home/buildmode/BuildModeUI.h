#pragma once
// BuildModeUI: the build-mode interface: the build bar (a recycling list of the owned kinds), the end,
// clear-all and temple-look buttons, and the edit panel. Active only in build mode.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class Graphic;
class RecyclingList;
class ScrollRect;
} // namespace platform
class HomeManager;
class EditableObjectUI;

class BuildModeUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildModeUI";
    static constexpr int ClearAllText = 1902;
    static constexpr int TopLevel = 40;
    static constexpr float BarRestY = 61;
    static constexpr double BarFade = 0.5;
    static constexpr float StripStartX = -540;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::Graphic> endEditModeBtn;
    platform::Ref<platform::Graphic> clearAllBtn;
    platform::Ref<platform::Graphic> changeTempleBtn;
    platform::Ref<platform::CanvasGroup> endEditModeGroup;
    platform::Ref<platform::CanvasGroup> clearAllGroup;
    platform::Ref<platform::CanvasGroup> changeTempleGroup;
    platform::Ref<platform::ScrollRect> buildBarScroll;
    platform::Ref<platform::CanvasGroup> buildingBar;
    platform::Ref<platform::CanvasGroup> buildingBarViewPort;
    platform::Ref<platform::RecyclingList> dynamicScrollView;
    platform::Ref<EditableObjectUI> editUI;

    platform::ScrollRect* BuildBarScroll() const { return buildBarScroll.Get(); }

    // The end button was pressed.
    platform::Event<> OnEndEditModeClick;
    // The player answered yes to the clear-all question.
    platform::Event<> OnClearAllConfirmed;
    // The temple-look button was pressed.
    platform::Event<> OnChangeTempleClick;

    void SetUp(HomeManager& hub);
    void OnClickEndEditModeBtn();
    void OnClickClearBtn();
    void OnClickChangeTemple();
    void EnterBuildMode();
    void ExitBuildMode();
    void HideBuildBar();
    void ShowBuildBar();

    void SetEditUIMode(bool isCharacter);
    // A world point of the scene; the panel sits on the screen point over it.
    void SetEditUIPos(platform::Vector3 pos);
    void SetEditUIInteractable(bool show);
    // Keeps the panel inside the interface's width.
    void CheckAndSetEditUI();

private:
    void BuildBarEnter();
    void SetBarShown(bool shown);
    bool templeLookShown = true;
};
