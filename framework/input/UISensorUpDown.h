#pragma once
// UISensorUpDown: turns a press and a release on an interface graphic into two separate calls, each with
// the sensor itself. Empty callbacks do nothing.

#include "framework/input/SensorBase.h"
#include "platform/ui/EventHandlers.h"

#include <functional>

namespace Zentrok {

class UISensorUpDown final : public UISensorBase<UISensorUpDown>,
                             public platform::IPointerDownHandler,
                             public platform::IPointerUpHandler {
public:
    static constexpr const char* ClassName = "UISensorUpDown";
    using Callback = std::function<void(UISensorUpDown&)>;

    // Finds or adds the graphic's sensor and replaces its id and both callbacks.
    static UISensorUpDown& Setup(platform::Graphic& entity, Callback onPointerDown, Callback onPointerUp, int sensorId);

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

private:
    Callback onPointerDown;
    Callback onPointerUp;
};

} // namespace Zentrok
