/*
 * Runs the build-mode interface: opening and closing it, the entry animation of the build bar,
 * hiding and showing the controls, and placing the edit panel. SetUp has to come first, since it
 * wires the buttons and stores the hub whose camera SetEditUIPos uses. The buttons change no
 * building themselves; they raise events and leave the work to the listeners. EnterBuildMode
 * activates the object, fills the list and starts the animation, and ExitBuildMode empties the
 * list and deactivates the object again.
 */
#include "home/buildmode/BuildModeUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/GameUtility.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/ui/TweenUtility.h"
#include "framework/ui/UIMessage.h"
#include "framework/ui/UISoundEffect.h"
#include "home/buildmode/EditableObjectUI.h"
#include "home/temple/HomeManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {
// Both flags change together: interactable decides whether the widgets react, blocksRaycasts
// whether the group catches touches or lets them through to what lies behind.
void SetTakesInput(CanvasGroup& group, bool on) {
    group.interactable = on;
    group.blocksRaycasts = on;
}

void PressFeedback(Graphic& button) {
    Zentrok::UISensorUpDown::Setup(
        button, [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonDown(s.Entity()->transform()); },
        [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonUp(s.Entity()->transform()); }, 0);
}
} // namespace

void BuildModeUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
    // The temple look is offered at exactly level 40. Without player data it counts as not
    // reached, and the button is hidden.
    templeLookShown = NewPlayerData::HasInstance() && NewPlayerData::Level() == TopLevel;
    if (changeTempleBtn && !templeLookShown) {
        changeTempleBtn->gameObject().SetActive(false);
    }
    if (endEditModeBtn) {
        Zentrok::UISensorClick::Setup(
            *endEditModeBtn, [this](Zentrok::UISensorClick&) { OnClickEndEditModeBtn(); }, 0);
        PressFeedback(*endEditModeBtn);
    }
    if (clearAllBtn) {
        Zentrok::UISensorClick::Setup(
            *clearAllBtn, [this](Zentrok::UISensorClick&) { OnClickClearBtn(); }, 0);
        PressFeedback(*clearAllBtn);
    }
    if (changeTempleBtn) {
        Zentrok::UISensorClick::Setup(
            *changeTempleBtn, [this](Zentrok::UISensorClick&) { OnClickChangeTemple(); }, 0);
        PressFeedback(*changeTempleBtn);
    }
}

void BuildModeUI::OnClickEndEditModeBtn() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    OnEndEditModeClick.Raise();
}

void BuildModeUI::OnClickClearBtn() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Open);
    // The answer comes later, when this interface may be gone, so the callback holds a Ref and
    // checks it before raising the event.
    Zentrok::UIMessage::ShowMessageYN(StringTable::GetString(ClearAllText), [self = Ref<BuildModeUI>(this)] {
        if (self) {
            self->OnClearAllConfirmed.Raise();
        }
    });
}

void BuildModeUI::OnClickChangeTemple() {
    OnChangeTempleClick.Raise();
}

void BuildModeUI::EnterBuildMode() {
    gameObject().SetActive(true);
    if (dynamicScrollView) {
        // The count has to be set before RefillCells, which builds the cells from it; without
        // player data the list stays empty.
        dynamicScrollView->totalCount = NewPlayerData::HasInstance() ? NewPlayerData::GetAllOwnedBuildingCount() : 0;
        dynamicScrollView->RefillCells();
    }
    if (changeTempleGroup) {
        changeTempleGroup->alpha = 1;
        SetTakesInput(*changeTempleGroup, true);
    }
    BuildBarEnter();
}

void BuildModeUI::ExitBuildMode() {
    if (dynamicScrollView) {
        // Refilling with a count of zero empties the list, and this happens before the object is
        // deactivated below.
        dynamicScrollView->totalCount = 0;
        dynamicScrollView->RefillCells();
    }
    if (changeTempleGroup) {
        changeTempleGroup->alpha = 0;
        SetTakesInput(*changeTempleGroup, false);
    }
    gameObject().SetActive(false);
}

// Plays the entry in two stages: the bar fades in for 0.5 s, then the strip fades in for 0.3 s
// while it slides from x -540 to 0 in 0.7 s. The strip takes input only when the slide ends, about
// 1.2 s after the start, so no cell can be dragged while it moves. When the first fade completes,
// the scroll goes back to its left end. If either group is missing, nothing is animated.
void BuildModeUI::BuildBarEnter() {
    if (!buildingBar || !buildingBarViewPort) {
        return;
    }
    CanvasGroup& strip = *buildingBarViewPort;
    SetTakesInput(strip, false);
    buildingBar->alpha = 0;
    strip.alpha = 0;
    strip.transform().localPosition.x = StripStartX;
    Ref<ScrollRect> scroll = buildBarScroll;
    WidgetTweens::Fade(*buildingBar, 1, BarFade).SetEase(Ease::OutCubic).OnComplete([scroll] {
        if (scroll) {
            scroll->SetHorizontalNormalizedPosition(0);
        }
    });
    WidgetTweens::Fade(strip, 1, 0.3).SetEase(Ease::OutCubic).SetDelay(BarFade);
    Tweens::LocalMoveX(strip.transform(), 0, 0.7).SetEase(Ease::OutBack).SetDelay(BarFade).OnComplete([&strip] {
        SetTakesInput(strip, true);
    });
}

// Input switches at once and only the look fades, so a control that is fading out can no longer be
// pressed. Missing groups are skipped.
void BuildModeUI::SetBarShown(bool shown) {
    const float alpha = shown ? 1.0f : 0.0f;
    for (const auto& group : {buildingBar, endEditModeGroup, clearAllGroup, changeTempleGroup}) {
        if (group) {
            SetTakesInput(*group, shown);
            // Ends a fade still running on this group; otherwise a quick hide and show would leave
            // two tweens pulling alpha towards different values.
            Tweens::Kill(group.Get());
            WidgetTweens::Fade(*group, alpha, BarFade).SetEase(Ease::OutCubic);
        }
    }
    if (buildingBar) {
        if (auto* rect = buildingBar->gameObject().transformAs<RectTransform>()) {
            WidgetTweens::AnchorPosY(*rect, shown ? BarRestY : 0, BarFade).SetEase(Ease::OutCubic);
        }
    }
}

void BuildModeUI::HideBuildBar() {
    SetBarShown(false);
}

void BuildModeUI::ShowBuildBar() {
    SetBarShown(true);
}

void BuildModeUI::SetEditUIMode(bool isCharacter) {
    if (editUI) {
        editUI->SetMode(isCharacter);
    }
}

void BuildModeUI::SetEditUIPos(Vector3 pos) {
    if (!editUI) {
        return;
    }
    // Without a hub or camera the point is used as it is, as it also is on a canvas that is not an
    // overlay.
    Ref<const Camera> cam = homeManager ? homeManager->uiCam : nullptr;
    const Canvas* canvas = editUI->gameObject().GetComponentInParent<Canvas>();
    const bool overlay = canvas != nullptr && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
    // An overlay canvas lies in screen pixels: the panel goes over the scene point's screen point.
    const Vector3 at = overlay && cam != nullptr ? cam->WorldToScreenPoint(pos) : pos;
    editUI->transform().SetPosition({at.x, at.y, pos.z});
}

void BuildModeUI::SetEditUIInteractable(bool show) {
    if (editUI) {
        editUI->SetInteractable(show);
    }
}

// Pushes the panel back when an edge passes half the interface's width, measured from the centre;
// this relies on a centred anchor and pivot, with sizeDelta.x as the full panel width. With w =
// 1080 and a 300 wide panel at x = 450, the right edge is 600, beyond 540, so x becomes 540 - 150
// = 390. Call it after SetEditUIPos, which would otherwise overwrite the correction.
void BuildModeUI::CheckAndSetEditUI() {
    auto* own = gameObject().transformAs<RectTransform>();
    auto* panel = editUI ? editUI->gameObject().transformAs<RectTransform>() : nullptr;
    if (own == nullptr || panel == nullptr) {
        return;
    }
    const float w = own->rect().width;
    const Vector2 anchored = panel->anchoredPosition();
    const Rect box = panel->rect();
    const float right = anchored.x + box.xMax();
    const float left = anchored.x + box.xMin();
    const float s = panel->sizeDelta.x;
    if (right > w / 2) {
        panel->SetAnchoredPosition({w / 2 - s / 2, anchored.y});
    } else if (left < -w / 2) {
        panel->SetAnchoredPosition({s / 2 - w / 2, anchored.y});
    }
}
