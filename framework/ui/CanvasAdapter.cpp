/*
 * Picks a panel size from the measured aspect ratio and writes it to the RectTransform that Awake
 * caches. Sizing runs in Awake and again in Start; a later change of the screen is followed only
 * when something calls ChangeSize.
 */
#include "framework/ui/CanvasAdapter.h"

#include "framework/util/ScreenRatio.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace Zentrok {

void CanvasAdapter::Awake() {
    rectTransform_ = gameObject().transformAs<RectTransform>();
    if (canvas) {
        canvasRectTransform_ = canvas->gameObject().transformAs<RectTransform>();
    }
    ChangeSize();
}

void CanvasAdapter::Start() {
    ChangeSize();
}

void CanvasAdapter::ChangeSize() {
    if (!rectTransform_) {
        Log::Error("CanvasAdapter on '" + gameObject().name + "' needs a RectTransform");
        return;
    }
    const float ratio = ScreenRatio::Of(cam.Get());
    Vector2 size;
    // Both bounds are strict, so a ratio equal to either one takes the canvas size. With the
    // default limits, 2.1 gives 540 × 1080, 1.6 gives 540 × 960 and 1.9 the canvas's own size.
    if (ratio > maxRatio) {
        size = LongScreenSize;
    } else if (ratio < minRatio) {
        size = ShortScreenSize;
    } else if (canvasRectTransform_) {
        size = canvasRectTransform_->rect().size();
    } else {
        Log::Error("CanvasAdapter on '" + gameObject().name + "' has no canvas to take its size from");
        return;
    }
    rectTransform_->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rectTransform_->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

} // namespace Zentrok
