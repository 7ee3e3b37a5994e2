/*
 * Opens, closes and runs the photo panel, and turns its two frame markers into the screen corners
 * of a shot. SetUp must come first, since it stores the hub through which Show and Close reach the
 * HUD and the UI camera. Show and Close work as a pair: one fades the HUD, narrows the camera's
 * event mask and activates the photo camera, the other gives these back. In between, the toggles
 * change the logo and frame settings, and the shutter passes the corners and the logo setting to
 * the photo camera.
 */
#include "home/ui/PhotoModeUI.h"

#include "core/data/StringTable.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/UIScaleInEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/PhotoModeStateDump.h"
#include "home/ui/ScreenShotCamera.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace platform;

namespace {
std::string PointText(Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}
} // namespace

void PhotoModeUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
    ShowPhotoCamera(false);
    SetText();
    SetBtns();
    // Registered at set-up, not at the first opening, so the dump has the section while the panel
    // is still closed.
    PhotoModeStateDump::Add(*this);
    // A panel never opened never wakes, so its own end would not take the section away.
    sceneEnd = hub.OnHomeSceneDestory.Subscribe([this] { PhotoModeStateDump::Remove(*this); });
}

void PhotoModeUI::OnDestroy() {
    PhotoModeStateDump::Remove(*this);
}

void PhotoModeUI::SetText() {
    const std::pair<Ref<Text>*, int> texts[] = {
        {&description, DescriptionKey}, {&pimoTalkBox, PimoTalkKey}, {&saveInAlbum, SaveInAlbumKey}};
    for (const auto& [text, key] : texts) {
        if (*text) {
            (*text)->text = StringTable::GetString(key);
        }
    }
}

void PhotoModeUI::SetBtns() {
    const std::pair<Ref<Image>*, std::function<void()>> buttons[] = {{&backBtn, [this] { Close(); }},
                                                                     {&logoBtn, [this] { OnClick_Logo(); }},
                                                                     {&screenBtn, [this] { OnClick_Screen(); }},
                                                                     {&photoBtn, [this] { OnClick_Photo(); }}};
    for (const auto& [button, action] : buttons) {
        if (!*button) {
            continue;
        }
        // The handler copies its action: the local array ends with SetBtns, while presses come
        // later.
        Zentrok::UISensorClick::Setup(
            **button, [action = action](Zentrok::UISensorClick&) { action(); }, 0);
        Zentrok::UIUtility::SetBtnScaleAni(**button);
    }
}

void PhotoModeUI::Show() {
    // Listeners run before anything else changes, so on a closed panel they still see IsOpen as
    // false.
    if (OnOpen.HasSubscribers()) {
        OnOpen.Raise();
    }
    // Flag, animator state and sprite are all reset in this method, because OnClick_Screen picks
    // its next step from the flag alone.
    isFullScreen = false;
    if (Ref<::HomeUIManager> hud = homeManager ? homeManager->homeUIManager : nullptr) {
        hud->FadeHomeUI(false);
    }
    gameObject().SetActive(true);
    // The frame may have been left full at the last closing.
    if (ani) {
        ani->Play(SmallScreenState, 0, 0);
    }
    if (screenBtn) {
        screenBtn->sprite = screenSprite[0];
    }
    if (scaleInEffect) {
        scaleInEffect->ScaleIn(ScaleInDelay);
    }
    if (Ref<Camera> cam = homeManager ? homeManager->uiCam : nullptr) {
        // Saved only while nothing is held, so a second Show without a Close keeps the full mask.
        // With binary 10101, the first opening saves 10101 and leaves 00001; saving again would
        // make 00001 the mask that Close gives back.
        if (!maskAtShow) {
            maskAtShow = cam->eventMask;
        }
        // The AND only takes layers away: if layer 0 was already closed, it stays closed.
        cam->eventMask &= PressableLayers;
    }
    ShowPhotoCamera(true);
}

void PhotoModeUI::Close() {
    if (Ref<::HomeUIManager> hud = homeManager ? homeManager->homeUIManager : nullptr) {
        hud->FadeHomeUI(true);
    }
    gameObject().SetActive(false);
    // Give back the mask found at opening: adding every layer would also open layers that were closed.
    if (Ref<Camera> cam = homeManager ? homeManager->uiCam : nullptr; cam != nullptr && maskAtShow) {
        cam->eventMask = *maskAtShow;
    }
    // Emptied even when no camera was there to take the mask back, so the next opening saves the
    // mask of its own moment.
    maskAtShow.reset();
    ShowPhotoCamera(false);
}

void PhotoModeUI::OnClick_Logo() {
    if (logoBtn) {
        // Chosen from the value before the flip: with the logo on, sprite 0 is set and the flag
        // then turns false.
        logoBtn->sprite = isShowLogo ? logoSprite[0] : logoSprite[1];
    }
    isShowLogo = !isShowLogo;
    if (logoObj) {
        logoObj->SetActive(isShowLogo);
    }
}

void PhotoModeUI::OnClick_Screen() {
    if (ani) {
        // The state and the sprite both depend on the old flag, so the flip must stay last. From
        // the small frame (false) this plays the full state, sets sprite 1 and ends with true.
        ani->Play(isFullScreen ? SmallScreenState : FullScreenState, 0, 0);
    }
    if (screenBtn) {
        screenBtn->sprite = isFullScreen ? screenSprite[0] : screenSprite[1];
    }
    isFullScreen = !isFullScreen;
}

void PhotoModeUI::OnClick_Photo() {
    // A second press before the gallery answers would save a second picture of the same moment.
    if (screenShotCam && screenShotCam->IsSaving()) {
        return;
    }
    if (OnPhotograph.HasSubscribers()) {
        OnPhotograph.Raise();
    }
    // Read after the OnPhotograph listeners have run, so the shot uses the markers as they stand
    // then.
    const Vector2 top = TopRight();
    const Vector2 down = DownLeft();
    Log::Info(Format(TopRightLine, PointText(top)));
    Log::Info(Format(DownLeftLine, PointText(down)));
    if (screenShotCam) {
        screenShotCam->TakeScreenShot_AnotherWay(down, top, isShowLogo);
    }
}

bool PhotoModeUI::IsOpen() const {
    return gameObject().activeSelf();
}

// Caps the upper side only. On a 1080 x 1920 screen, (1100, 1900) becomes (1080, 1900); a negative
// value passes through and is clamped later in FrameRect.
Vector2 PhotoModeUI::TopRight() const {
    const Vector2 p = ScreenPoint(screenShotTop);
    return {std::min(p.x, static_cast<float>(Screen::width())), std::min(p.y, static_cast<float>(Screen::height()))};
}

// Raises the lower side only: (-5, 30) becomes (0, 30).
Vector2 PhotoModeUI::DownLeft() const {
    const Vector2 p = ScreenPoint(screenShotDown);
    return {std::max(p.x, 0.0f), std::max(p.y, 0.0f)};
}

Vector2 PhotoModeUI::ScreenPoint(const Ref<Transform>& marker) const {
    if (!marker) {
        // With both markers missing the two corners start from the same point, so FrameRect finds
        // no pixel and no picture is taken.
        return {};
    }
    // A widget follows a resized parent on its next layout: lay it out first, so the frame's last size counts.
    if (auto* rect = dynamic_cast<RectTransform*>(marker.Get())) {
        rect->SyncLayout();
    }
    const Vector3 at = marker->position();
    // A marker on an overlay canvas already stands in screen pixels.
    const Canvas* canvas = marker->gameObject().GetComponentInParent<Canvas>();
    Ref<const Camera> cam = homeManager ? homeManager->uiCam : nullptr;
    // Without a camera nothing can be projected, so the marker's x and y are used as they are, as
    // on an overlay canvas.
    if ((canvas != nullptr && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) || cam == nullptr) {
        return {at.x, at.y};
    }
    const Vector3 screen = cam->WorldToScreenPoint(at);
    return {screen.x, screen.y};
}

void PhotoModeUI::ShowPhotoCamera(bool show) {
    if (screenShotCam) {
        screenShotCam->gameObject().SetActive(show);
    }
}
