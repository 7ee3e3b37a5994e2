#pragma once
// BasicSensorEnter: turns the pointer passing onto a scene object into a call of its callback, with the
// sensor itself (a swipe over coins collects them that way).

#include "framework/input/SensorBase.h"
#include "platform/ui/EventHandlers.h"

namespace Zentrok {

class BasicSensorEnter final : public BasicSensorBase<BasicSensorEnter>, public platform::IPointerEnterHandler {
public:
    static constexpr const char* ClassName = "BasicSensorEnter";

    void OnPointerEnter(platform::PointerEventData&) override { Fire(); }
};

} // namespace Zentrok
