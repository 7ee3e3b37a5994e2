/*
 * Presses run the handler stored by the latest Setup; setting up again with an empty callback
 * silences the sensor without removing it.
 */
#include "framework/input/UISensorDown.h"

namespace Zentrok {

UISensorDown& UISensorDown::Setup(platform::Graphic& entity, Callback onPointerDown, int sensorId) {
    UISensorDown& sensor = GetComponent(entity);
    sensor.id = sensorId;
    sensor.entity = &entity;
    sensor.onPointerDown = std::move(onPointerDown);
    return sensor;
}

void UISensorDown::OnPointerDown(platform::PointerEventData&) {
    if (onPointerDown) {
        onPointerDown(*this);
    }
}

} // namespace Zentrok
