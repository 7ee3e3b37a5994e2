/*
 * Folds the chosen aspect to at least 1, so 0.5 and 2 both give 2.
 */
#include "framework/util/ScreenRatio.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace Zentrok {

float ScreenRatio::Of(const platform::Camera* camera) {
    return FromAspect(camera != nullptr ? camera->aspect() : platform::Screen::aspect());
}

} // namespace Zentrok
