#pragma once
// HomeUIManager: the home scene's heads-up display: the money counter and the points flying coins aim
// at, the bar of five main buttons with their new marks, the switch that slides the bar away, and the
// settings and photo buttons. The first home component the hub sets up.
//
// Main buttons, in order: 0 target screen (a hold of 0.28 s on unscaled time shows the to-do list
// instead), 1 believer book, 2 building shop, 3 merchandise web page, 4 build mode.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <vector>

namespace platform {
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Text;
class Transform;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
class UISensorClick;
class UISensorUpDown;
} // namespace Zentrok
class BelieverUI;
class BuildModeUI;
class BuildingShopUI;
class HomeManager;
class TargetUI;

class HomeUIManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "HomeUIManager";
    static constexpr const char* MainBtnIdError = "Main Btn ID ERROR!!!";
    static constexpr const char* NewBtnStateIdError = "New Btn State 編號錯誤 : {0}";
    static constexpr int TargetBtn = 0;
    static constexpr int BelieverBookBtn = 1;
    static constexpr int BuildingShopBtn = 2;
    static constexpr int MerchandiseBtn = 3;
    static constexpr int BuildModeBtn = 4;
    // Buttons 0 to 3 carry a new mark.
    static constexpr int MarkedButtons = 4;
    static constexpr int MoneyOnTopOrder = 11;
    static constexpr int MoneyOrder = 1;
    static constexpr float BarAwayX = -510;
    static constexpr double BarSlideSeconds = 0.5;
    static constexpr double HudFadeSeconds = 0.5;
    static constexpr float NewStateButtonScaleY = 0.9f;
    static constexpr float NewStateMarkScaleY = 1.2f;
    static constexpr double NewStateButtonSeconds = 0.367;
    static constexpr double NewStateMarkSeconds = 0.234;
    static constexpr double NewStateMarkDelay = 0.25;
    static constexpr float DisabledAlpha = 0.5f;
    static constexpr int BarOutClip = 0;
    static constexpr int BarAwayClip = 1;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::CanvasGroup> moneyGroup;
    platform::Ref<platform::Canvas> moneyCanvas;
    platform::Ref<platform::Text> moneyText;
    platform::Ref<platform::Transform> moneyPos;
    platform::Ref<platform::Transform> coinInPoint;
    platform::Ref<platform::Transform> coinOutPoint;
    platform::Ref<platform::CanvasGroup> bottomBarGroup;
    platform::Ref<platform::GameObject> bottomBarUI;
    std::vector<platform::Ref<platform::Graphic>> mainBottomBtns;
    platform::Ref<platform::Graphic> mainBottomBarSwitch;
    platform::Ref<platform::RectTransform> mainBottomBarRect;
    std::vector<platform::Ref<platform::GameObject>> exclamationMarks;
    platform::AnimationCurve mainBtnCurve_NewState;
    platform::AnimationCurve shockMarkCurve_NewState;
    platform::Ref<platform::CanvasGroup> topRightGroup;
    platform::Ref<platform::GameObject> topRightUI;
    platform::Ref<platform::Graphic> settingBtn;
    platform::Ref<platform::Graphic> photoBtn;
    platform::Ref<::BuildingShopUI> buildingShopUI;
    platform::Ref<::BuildModeUI> buildModeUIManager;
    platform::Ref<::BelieverUI> believerUI;
    platform::Ref<::TargetUI> targetUI;
    float openTargetTodoListTime = 0.28f;
    bool isOpenTargetTodoList = false;
    // Clip 0 when the bar comes out, clip 1 when it goes away.
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    platform::Tween openTodoListTween;
    bool isBottomBarOpen = true;

    // The hub's first set-up step.
    void SetUp(HomeManager& hub);

    // The counter's and the coins' control points in the scene's world (the HUD's own world is pixels).
    platform::Vector3 MoneyPos() const;
    platform::Vector3 CoinInPoint() const;
    platform::Vector3 CoinOutPoint() const;
    ::BuildingShopUI* BuildingShopUI() const { return buildingShopUI.Get(); }
    ::BuildModeUI* BuildModeUIManager() const { return buildModeUIManager.Get(); }

    // Build mode hides the counter, the bar and the top-right group; its end gives them back.
    void OnBuildModeSwitch(bool isBuildMode);
    void HideBottomBar();
    void ShowBottomBar();
    void SetMoneyGroupTop(bool isOnTheTop);
    // Buttons 0 to 3; any other id does nothing.
    void SetMainBtnNewMark(int btnId, bool show);
    platform::Vector3 GetMainBtnPos(int btnID) const;
    void FadeHomeUI(bool isShow);
    // The button springs up, then its mark shows and springs; callback when the mark is done.
    void PlayBtnNewStateAni(int btnID, std::function<void()> callback);
    void SetBtnDisable(int btnId);

    void OnDestroy() override;

private:
    void SetUpMainBtns();
    void SetUpSettingBtn();
    void SetUpBottomBarSwitch();
    // The photo button opens photo mode.
    void SetUpPhotoBtn();
    void OnTargetBtnDown(Zentrok::UISensorUpDown& sensor);
    void OnTargetBtnUp(Zentrok::UISensorUpDown& sensor);
    void OpenTarget();
    void OnMainBtnClick(Zentrok::UISensorClick& sensor);
    void ChangeToBuildMode();
    void OnMoneyChange(int money);
    void SlideBottomBar(bool open);
    platform::Vector3 InSceneWorld(const platform::Ref<platform::Transform>& point) const;
    platform::Graphic* MainBtn(int btnId) const;

    platform::ScopedConnection moneyChange;
    platform::ScopedConnection sceneEnd;
};
