/*
 * Drives the home screen's HUD: the money text, the bottom bar and its buttons, and the ways into
 * the other screens. SetUp binds the buttons and follows the record's money event until the home
 * scene ends or this object is destroyed. A main button's index in its list is also its sensor id,
 * which later selects the screen to open. The target button is the exception: it uses press and
 * release, with a delayed call between them, to tell a tap from a hold. Other screens are reached
 * through refs that are checked at the moment of use.
 */
#include "home/ui/HomeUIManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/ui/TweenUtility.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/BuildingShopUI.h"
#include "home/temple/CoinGroup.h"
#include "home/temple/CoinGroupDump.h"
#include "home/temple/HomeManager.h"
#include "home/ui/BelieverUI.h"
#include "home/ui/HomeUIManagerDump.h"
#include "home/ui/PhotoModeUI.h"
#include "home/ui/SettingPanel.h"
#include "home/ui/TargetTodoListUI.h"
#include "home/ui/TargetUI.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

namespace {
void Shape(Tween tween, const AnimationCurve& curve) {
    // An unset curve would hold the value at its start.
    if (curve.keys().empty()) {
        tween.SetEase(Ease::Linear);
    } else {
        tween.SetEase(curve);
    }
}
} // namespace

void HomeUIManager::SetUp(HomeManager& hub) {
    homeManager = &hub;
    // Without a record the text keeps what the scene gave it until the first money change.
    if (moneyText && NewPlayerData::HasInstance()) {
        moneyText->text = std::to_string(NewPlayerData::Money());
    }
    SetUpMainBtns();
    SetUpSettingBtn();
    SetUpBottomBarSwitch();
    SetUpPhotoBtn();
    moneyChange = NewPlayerData::OnMoneyChange.Subscribe([this](int money) { OnMoneyChange(money); });
    // No money change may reach a HUD whose scene has ended.
    sceneEnd = hub.OnHomeSceneDestory.Subscribe([this] { moneyChange.Disconnect(); });
    HomeUIManagerDump::Add(*this);
    CoinGroupDump::Add();
}

void HomeUIManager::OnDestroy() {
    moneyChange.Disconnect();
    // A pending hold must not fire into a HUD that is being destroyed.
    openTodoListTween.Kill(false);
    HomeUIManagerDump::Remove();
}

void HomeUIManager::SetUpPhotoBtn() {
    if (!photoBtn) {
        return;
    }
    Zentrok::UISensorClick::Setup(
        *photoBtn,
        [this](Zentrok::UISensorClick&) {
            // Looked up at each press, so the photo screen may be set on the hub after this button
            // is bound.
            if (Ref<::PhotoModeUI> photo = homeManager ? homeManager->photoModeUI : nullptr) {
                photo->Show();
            }
        },
        0);
    Zentrok::UIUtility::SetBtnScaleAni(*photoBtn);
}

void HomeUIManager::SetUpMainBtns() {
    // This button gets no click handler: a click could not tell a short tap from a hold.
    if (Graphic* target = MainBtn(TargetBtn)) {
        Zentrok::UISensorUpDown::Setup(
            *target, [this](Zentrok::UISensorUpDown& s) { OnTargetBtnDown(s); },
            [this](Zentrok::UISensorUpDown& s) { OnTargetBtnUp(s); }, TargetBtn);
    }
    // The index becomes the sensor id that OnMainBtnClick switches on, so the order of the list
    // must match the button constants. An empty slot is skipped without shifting the ids after it.
    for (int i = TargetBtn + 1; i < static_cast<int>(mainBottomBtns.size()); ++i) {
        Graphic* button = MainBtn(i);
        if (button == nullptr) {
            continue;
        }
        Zentrok::UISensorUpDown::Setup(
            *button, [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonDown(s.Entity()->transform()); },
            [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonUp(s.Entity()->transform()); }, i);
        Zentrok::UISensorClick::Setup(
            *button, [this](Zentrok::UISensorClick& s) { OnMainBtnClick(s); }, i);
    }
}

void HomeUIManager::SetUpSettingBtn() {
    if (!settingBtn) {
        return;
    }
    Zentrok::UISensorClick::Setup(
        *settingBtn,
        [this](Zentrok::UISensorClick&) {
            if (homeManager && homeManager->settingPanel != nullptr) {
                homeManager->settingPanel->Show();
            }
        },
        0);
}

void HomeUIManager::SetUpBottomBarSwitch() {
    if (!mainBottomBarSwitch) {
        return;
    }
    // The open flag is read at press time, so each press asks for the opposite of the last state.
    Zentrok::UISensorClick::Setup(
        *mainBottomBarSwitch, [this](Zentrok::UISensorClick&) { SlideBottomBar(!isBottomBarOpen); }, 0);
}

void HomeUIManager::OnTargetBtnDown(Zentrok::UISensorUpDown& sensor) {
    Zentrok::TweenUtility::ButtonDown(sensor.Entity()->transform());
    openTodoListTween.Kill(false);
    // Unscaled: a slowed or sped-up game must not change how long the hold takes.
    openTodoListTween = Tweens::DelayedCall(
                            openTargetTodoListTime,
                            [this] {
                                // Set even when there is no list to show, so the release still
                                // counts as the end of a hold and does not open the target screen.
                                isOpenTargetTodoList = true;
                                if (targetUI && targetUI->todoListUI) {
                                    targetUI->todoListUI->Show();
                                }
                            },
                            true)
                            .SetLink(&gameObject());
}

void HomeUIManager::OnTargetBtnUp(Zentrok::UISensorUpDown& sensor) {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Open);
    Zentrok::TweenUtility::ButtonUp(sensor.Entity()->transform());
    // Stops a hold that has not fired yet, so the list cannot open after the finger is up. With a
    // hold time of 0.5 s, a release at 0.2 s opens the target screen, and one at 0.8 s finds the
    // flag set and closes the list.
    openTodoListTween.Kill(false);
    if (!isOpenTargetTodoList) {
        OpenTarget();
        return;
    }
    // A release after the hold closes the to-do list; the target screen does not open.
    isOpenTargetTodoList = false;
    if (targetUI && targetUI->todoListUI) {
        targetUI->todoListUI->Close();
    }
}

void HomeUIManager::OpenTarget() {
    if (targetUI) {
        targetUI->Show();
    }
}

void HomeUIManager::OnMainBtnClick(Zentrok::UISensorClick& sensor) {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Open);
    // The id is the button's index given in SetUpMainBtns.
    switch (sensor.Id()) {
    case BelieverBookBtn:
        if (believerUI) {
            believerUI->Show();
        }
        break;
    case BuildingShopBtn:
        if (buildingShopUI) {
            buildingShopUI->Show();
        }
        break;
    case MerchandiseBtn:
        Application::OpenURL(GameConst::Dorrel_Store());
        break;
    case BuildModeBtn:
        ChangeToBuildMode();
        break;
    default:
        Log::Error(MainBtnIdError);
        break;
    }
}

void HomeUIManager::ChangeToBuildMode() {
    OnBuildModeSwitch(true);
    if (homeManager && homeManager->buildModeManager != nullptr) {
        homeManager->buildModeManager->EnterBuildMode();
    }
}

void HomeUIManager::OnMoneyChange(int money) {
    if (moneyText) {
        moneyText->text = std::to_string(money);
    }
}

// Gives a HUD point in scene coordinates. Points on a screen overlay canvas are in pixels and have
// to go through the UI camera; on other canvases the position is already in the world and is
// returned unchanged. An unset point gives the origin.
Vector3 HomeUIManager::InSceneWorld(const Ref<Transform>& point) const {
    if (!point) {
        return {};
    }
    const Vector3 at = point->position();
    const Canvas* canvas = point->gameObject().GetComponentInParent<Canvas>();
    Ref<const Camera> camera = homeManager ? homeManager->uiCam : nullptr;
    // The root canvas is asked because a nested canvas is drawn in its root's mode.
    if (canvas == nullptr || canvas->rootCanvas()->renderMode != RenderMode::ScreenSpaceOverlay || camera == nullptr) {
        return at;
    }
    const Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
    // The depth from the camera is dropped, so the result lies on the plane z = 0.
    return {world.x, world.y, 0};
}

Vector3 HomeUIManager::MoneyPos() const {
    return InSceneWorld(moneyPos);
}

Vector3 HomeUIManager::CoinInPoint() const {
    return InSceneWorld(coinInPoint);
}

Vector3 HomeUIManager::CoinOutPoint() const {
    return InSceneWorld(coinOutPoint);
}

void HomeUIManager::OnBuildModeSwitch(bool isBuildMode) {
    if (moneyGroup) {
        // The money is hidden by alpha alone and its object stays active, unlike the two parts
        // below.
        moneyGroup->alpha = isBuildMode ? 0.0f : 1.0f;
    }
    for (const auto& part : {bottomBarUI, topRightUI}) {
        if (part) {
            part->SetActive(!isBuildMode);
        }
    }
}

void HomeUIManager::SlideBottomBar(bool open) {
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(open ? BarOutClip : BarAwayClip);
    }
    // Changes at once and not when the slide ends, so a press during the slide already asks for
    // the other direction.
    isBottomBarOpen = open;
    if (mainBottomBarSwitch) {
        // A negative x scale mirrors the switch, so it faces the other way while the bar is away.
        mainBottomBarSwitch->transform().localScale = {open ? 1.0f : -1.0f, 1, 1};
    }
    if (mainBottomBarRect) {
        WidgetTweens::AnchorPosX(*mainBottomBarRect, open ? 0.0f : BarAwayX, BarSlideSeconds).SetEase(Ease::InOutBack);
    }
}

void HomeUIManager::HideBottomBar() {
    // No check for the current state: on a bar that is already away, the sound and the slide play
    // again.
    SlideBottomBar(false);
}

void HomeUIManager::ShowBottomBar() {
    SlideBottomBar(true);
}

void HomeUIManager::SetMoneyGroupTop(bool isOnTheTop) {
    if (moneyCanvas) {
        moneyCanvas->sortingOrder = isOnTheTop ? MoneyOnTopOrder : MoneyOrder;
    }
}

void HomeUIManager::SetMainBtnNewMark(int btnId, bool show) {
    // The list of marks may be shorter than the number of marked buttons, so both limits are
    // tested. With two marks in the list, id 2 is ignored.
    if (btnId < 0 || btnId >= MarkedButtons || btnId >= static_cast<int>(exclamationMarks.size())) {
        return;
    }
    if (const auto& mark = exclamationMarks[static_cast<std::size_t>(btnId)]) {
        mark->SetActive(show);
    }
}

Vector3 HomeUIManager::GetMainBtnPos(int btnID) const {
    Graphic* button = MainBtn(btnID);
    // An unknown button gives the zero vector, which a caller cannot tell from a button at the
    // origin.
    return button != nullptr ? button->transform().position() : Vector3{};
}

void HomeUIManager::FadeHomeUI(bool isShow) {
    for (const auto& group : {moneyGroup, topRightGroup, bottomBarGroup}) {
        if (!group) {
            continue;
        }
        // Input is switched at once while the alpha takes its time, so a HUD that is fading out no
        // longer takes presses. The money group's alpha is also written by OnBuildModeSwitch.
        group->interactable = isShow;
        group->blocksRaycasts = isShow;
        WidgetTweens::Fade(*group, isShow ? 1.0f : 0.0f, HudFadeSeconds).SetEase(Ease::OutSine);
    }
}

void HomeUIManager::PlayBtnNewStateAni(int btnID, std::function<void()> callback) {
    Graphic* button = btnID >= 0 && btnID < MarkedButtons ? MainBtn(btnID) : nullptr;
    GameObject* mark = btnID >= 0 && btnID < MarkedButtons && btnID < static_cast<int>(exclamationMarks.size())
                           ? exclamationMarks[static_cast<std::size_t>(btnID)].Get()
                           : nullptr;
    // Returns without running the callback, so a caller must not wait for it when the id has no
    // button or no mark.
    if (button == nullptr || mark == nullptr) {
        Log::Warning(Format(NewBtnStateIdError, btnID));
        return;
    }
    Transform& buttonT = button->transform();
    Transform& markT = mark->transform();
    // Only the height is set to its start value; width and depth stay as they are. Both heights
    // then grow to 1, each on its own curve.
    buttonT.localScale = {buttonT.localScale.x, NewStateButtonScaleY, buttonT.localScale.z};
    markT.localScale = {markT.localScale.x, NewStateMarkScaleY, markT.localScale.z};
    Shape(Tweens::ScaleY(buttonT, 1, NewStateButtonSeconds), mainBtnCurve_NewState);
    // The mark is switched on when its tween starts, with its start height already set, so it does
    // not flash at full size. The ref is tested there because the mark may be gone after the
    // delay.
    Tween markTween = Tweens::ScaleY(markT, 1, NewStateMarkSeconds)
                          .SetDelay(NewStateMarkDelay)
                          .OnStart([markRef = Ref<GameObject>(mark)] {
                              if (markRef) {
                                  markRef->SetActive(true);
                              }
                          })
                          .OnComplete([callback = std::move(callback)] {
                              // Calling an empty std::function throws, so a caller may pass none.
                              if (callback) {
                                  callback();
                              }
                          });
    Shape(markTween, shockMarkCurve_NewState);
}

void HomeUIManager::SetBtnDisable(int btnId) {
    if (Graphic* button = MainBtn(btnId)) {
        // Presses no longer hit the button, and its tint is replaced by white at the disabled
        // alpha. No method of this class turns it back on.
        button->raycastTarget = false;
        button->color = Color{1, 1, 1, DisabledAlpha};
    }
}

// Gives null both for an id outside the list and for an empty slot, so callers need a single null
// check.
Graphic* HomeUIManager::MainBtn(int btnId) const {
    if (btnId < 0 || btnId >= static_cast<int>(mainBottomBtns.size())) {
        return nullptr;
    }
    return mainBottomBtns[static_cast<std::size_t>(btnId)].Get();
}
