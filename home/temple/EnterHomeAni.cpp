/*
 * Runs the entry zoom for one arrival from the title menu: Awake reads the stored flag and Start
 * acts on it. Start raises the input mask and isShowing together. EndOfTheTimeline lowers both, or
 * OnDestroy does if the object goes first.
 */
#include "home/temple/EnterHomeAni.h"

#include "core/shell/GameConst.h"
#include "framework/input/InteractMask.h"
#include "framework/objects/OrthoCamAdapter.h"
#include "framework/services/Engine.h"
#include "home/temple/GodController.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void EnterHomeAni::Awake() {
    isFromMainMenu = Prefs::GetInt(GameConst::FromMainMenu, 0) == 1;
    AnimationEvents::Register(*this, EndEvent, [this] { EndOfTheTimeline(); });
}

void EnterHomeAni::Start() {
    if (!isFromMainMenu) {
        gameObject().SetActive(false);
        if (enterHomeAniGroup) {
            enterHomeAniGroup->SetActive(false);
        }
        return;
    }
    isShowing = true;
    SetMask(true);
    if (orthoCamAdp) {
        targetOrthoSize = orthoCamAdp->CheckCameraOrthoSize();
        // The adapter gives the size first and then stays off until EndOfTheTimeline, which leaves
        // the camera size to the tween.
        orthoCamAdp->SetEnabled(false);
    } else if (cam) {
        targetOrthoSize = cam->orthographicSize;
    }
    if (cam) {
        Camera& camera = *cam;
        // With a target of 5 the camera starts at 4.3 and grows back to 5.
        camera.orthographicSize = targetOrthoSize - ZoomIn;
        // Both lambdas hold a plain reference to the camera, so the tween is linked to the
        // camera's object.
        Tweens::To([&camera] { return camera.orthographicSize; },
                   [&camera](float size) { camera.orthographicSize = size; }, targetOrthoSize, ZoomSeconds)
            .SetDelay(ZoomDelay)
            .SetEase(Ease::OutQuad)
            .SetLink(&camera.gameObject())
            .SetTarget(&camera);
    }
    if (god) {
        god->ShowNormalAni();
        god->StopFloating();
    }
    // Cleared once used, so the next load skips the entry unless the flag is set to 1 again.
    Prefs::SetInt(GameConst::FromMainMenu, 0);
}

void EnterHomeAni::EndOfTheTimeline() {
    SetMask(false);
    if (orthoCamAdp) {
        orthoCamAdp->SetEnabled(true);
    }
    if (enterHomeAniGroup) {
        enterHomeAniGroup->SetActive(false);
    }
    if (god) {
        god->StartFloating();
    }
    isShowing = false;
    gameObject().SetActive(false);
}

void EnterHomeAni::OnDestroy() {
    // False when Start returned early or the timeline has ended, so the mask is lifted here only
    // if this object still holds it.
    if (isShowing) {
        isShowing = false;
        SetMask(false);
    }
}

void EnterHomeAni::SetMask(bool on) {
    if (auto* mask = Zentrok::Engine::GetService<Zentrok::InteractMask>()) {
        mask->SetMask(on);
    }
}
