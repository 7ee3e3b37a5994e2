/*
 * Puts the copied logo where the target stands and gives it the same alpha, on enable and on each
 * SyncState call. Place and alpha are handled apart, so a missing reference skips only its own
 * half.
 */
#include "home/ui/CopyLogoState.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void CopyLogoState::OnEnable() {
    SyncState();
}

void CopyLogoState::SyncState() {
    if (myTrans && targetTrans) {
        // The logo follows a resized frame on its next layout.
        if (auto* rect = dynamic_cast<RectTransform*>(targetTrans.Get())) {
            rect->SyncLayout();
        }
        Vector3 at = targetTrans->position();
        const Canvas* canvas = targetTrans->gameObject().GetComponentInParent<Canvas>();
        const bool onOverlay = canvas != nullptr && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        if (onOverlay && viewCam) {
            // Only x and y are taken from the result; the copy keeps its own z, as the screen
            // position says nothing about its depth.
            const Vector3 world = viewCam->ScreenToWorldPoint({at.x, at.y, 0});
            at = {world.x, world.y, myTrans->position().z};
        }
        myTrans->SetPosition(at);
    }
    if (myGroup && targetGroup) {
        myGroup->alpha = targetGroup->alpha;
    }
}
