#pragma once
// UISensorClick: turns a click on an interface graphic (press and release on it) into a call of its
// callback, with the sensor itself. An empty callback does nothing.

#include "framework/input/SensorBase.h"
#include "platform/ui/EventHandlers.h"

#include <functional>

namespace Zentrok {

class UISensorClick final : public UISensorBase<UISensorClick>, public platform::IPointerClickHandler {
public:
    static constexpr const char* ClassName = "UISensorClick";
    using Callback = std::function<void(UISensorClick&)>;

    // Finds or adds the graphic's sensor and replaces its id and callback.
    static UISensorClick& Setup(platform::Graphic& entity, Callback onClick, int sensorId);

    void OnPointerClick(platform::PointerEventData& data) override;

private:
    Callback onClick;
};

} // namespace Zentrok
