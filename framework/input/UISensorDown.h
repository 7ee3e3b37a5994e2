#pragma once
// UISensorDown: turns a press on an interface graphic into a call of its callback, with the sensor
// itself. An empty callback does nothing.

#include "framework/input/SensorBase.h"
#include "platform/ui/EventHandlers.h"

#include <functional>

namespace Zentrok {

class UISensorDown final : public UISensorBase<UISensorDown>, public platform::IPointerDownHandler {
public:
    static constexpr const char* ClassName = "UISensorDown";
    using Callback = std::function<void(UISensorDown&)>;

    // Finds or adds the graphic's sensor and replaces its id and callback.
    static UISensorDown& Setup(platform::Graphic& entity, Callback onPointerDown, int sensorId);

    void OnPointerDown(platform::PointerEventData& data) override;

private:
    Callback onPointerDown;
};

} // namespace Zentrok
