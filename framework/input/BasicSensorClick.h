#pragma once
// BasicSensorClick: turns a click (press and release on the same object) on a scene object into a call
// of its callback, with the sensor itself.

#include "framework/input/SensorBase.h"
#include "platform/ui/EventHandlers.h"

namespace Zentrok {

class BasicSensorClick final : public BasicSensorBase<BasicSensorClick>, public platform::IPointerClickHandler {
public:
    static constexpr const char* ClassName = "BasicSensorClick";

    void OnPointerClick(platform::PointerEventData&) override { Fire(); }
};

} // namespace Zentrok
