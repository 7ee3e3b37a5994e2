#include "framework/ui/UIUtility.h"

#include "framework/input/UISensorUpDown.h"
#include "framework/ui/TweenUtility.h"

namespace Zentrok {

UISensorUpDown& UIUtility::SetBtnScaleAni(platform::Graphic& entity) {
    // The sensor hands itself back, so nothing here holds the graphic beyond its life.
    return UISensorUpDown::Setup(
        entity, [](UISensorUpDown& sensor) { TweenUtility::ButtonDown(sensor.transform()); },
        [](UISensorUpDown& sensor) { TweenUtility::ButtonUp(sensor.transform()); }, 0);
}

} // namespace Zentrok
