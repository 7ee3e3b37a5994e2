/*
 * Derives the camera's orthographic size from the screen ratio, once on Awake and again whenever a
 * caller asks.
 */
#include "framework/objects/OrthoCamAdapter.h"

#include "framework/util/ScreenRatio.h"
#include "platform/render/Camera.h"

namespace Zentrok {

void OrthoCamAdapter::Awake() {
    CheckCameraOrthoSize();
}

float OrthoCamAdapter::OrthoSizeFor(float ratio) {
    // A ratio of 2.0 gives 2.0 / 1.777778 × 4.8 = 5.4.
    return ratio > Ratio_16To9 ? ratio / Ratio_16To9 * defaultOrthoSize : defaultOrthoSize;
}

float OrthoCamAdapter::CheckCameraOrthoSize() {
    const float size = OrthoSizeFor(ScreenRatio::Of(cam.Get()));
    if (cam) {
        cam->orthographicSize = size;
    }
    return size;
}

void OrthoCamAdapter::ChangeCameraOrthoSize(float aspect) {
    if (cam) {
        // No lower bound applies here: an aspect of 1.333333 gives 3.6.
        cam->orthographicSize = aspect / Ratio_16To9 * defaultOrthoSize;
    }
}

} // namespace Zentrok
