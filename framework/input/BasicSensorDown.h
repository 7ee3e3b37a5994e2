#pragma once
// BasicSensorDown: turns a press on a scene object into a call of its callback, with the sensor itself.

#include "framework/input/SensorBase.h"
#include "platform/ui/EventHandlers.h"

namespace Zentrok {

class BasicSensorDown final : public BasicSensorBase<BasicSensorDown>, public platform::IPointerDownHandler {
public:
    static constexpr const char* ClassName = "BasicSensorDown";

    void OnPointerDown(platform::PointerEventData&) override { Fire(); }
};

} // namespace Zentrok
