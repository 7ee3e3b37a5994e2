/*
 * Drives the overlay with one shared tween: Show starts the fade-in, Close replaces it with a
 * fade-out, and the end of that fade-out hides the pictures and hands control back to the caller.
 * isShow gates Close and the back key, while the close button's raycastTarget separately decides
 * whether the button reacts. The live component sits in a file-level reference that Instance
 * reads.
 */
#include "core/shell/DorrelAdController.h"

#include "core/shell/GameConst.h"
#include "framework/input/UISensorClick.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"

using namespace platform;

namespace {
Ref<DorrelAdController> current;
StaticReset reset("DorrelAdController", [] { current = {}; });
} // namespace

DorrelAdController* DorrelAdController::Instance() {
    return current.Get();
}

void DorrelAdController::Awake() {
    current = this;
    for (const auto& img : adImgs) {
        if (img) {
            img->gameObject().SetActive(false);
            Zentrok::UISensorClick::Setup(
                *img, [this](Zentrok::UISensorClick& s) { OnClick_Img(s); }, 0);
        }
    }
    if (closeBtn) {
        closeBtn->raycastTarget = false;
        Zentrok::UISensorClick::Setup(
            *closeBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
}

void DorrelAdController::OnDestroy() {
    // Another overlay may have registered itself before this one is destroyed; its registration
    // must stay.
    if (current.Get() == this) {
        current = {};
    }
}

void DorrelAdController::Update() {
    if (isShow && Input::GetKeyDown(KeyCode::Escape)) {
        Close();
    }
}

void DorrelAdController::Show(std::function<void()> callback) {
    isShow = true;
    closeCallback = std::move(callback);
    // With no pictures the overlay still fades in and can be closed, so the callback is still
    // reached.
    if (!adImgs.empty()) {
        const auto& img = adImgs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(adImgs.size())))];
        if (img) {
            img->gameObject().SetActive(true);
        }
    }
    // A fade-out still running would otherwise end in OnFadeOutEnd, hiding the new picture and
    // running the new callback at once.
    fade.Kill();
    canvasGroup->blocksRaycasts = true;
    fade = WidgetTweens::Fade(*canvasGroup, 1, FadeSeconds).OnComplete([this] {
        if (closeBtn) {
            closeBtn->raycastTarget = true;
        }
    });
}

void DorrelAdController::Close() {
    if (!isShow) {
        return;
    }
    isShow = false;
    if (closeBtn) {
        closeBtn->raycastTarget = false;
    }
    // A fade-in still running would give the close button back after this.
    fade.Kill();
    fade = WidgetTweens::Fade(*canvasGroup, 0, FadeSeconds).OnComplete([this] { OnFadeOutEnd(); });
}

void DorrelAdController::OnFadeOutEnd() {
    canvasGroup->blocksRaycasts = false;
    CloseAllAdImg();
    // Taken out first: a callback that shows the overlay again gets its own.
    std::function<void()> callback = std::move(closeCallback);
    closeCallback = nullptr;
    if (callback) {
        callback();
    }
}

void DorrelAdController::CloseAllAdImg() {
    for (const auto& img : adImgs) {
        if (img) {
            img->gameObject().SetActive(false);
        }
    }
}

void DorrelAdController::OnClick_Img(Zentrok::UISensorClick&) {
    Application::OpenURL(GameConst::Dorrel_Pillow());
}
