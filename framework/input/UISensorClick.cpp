/*
 * Setup writes to the one sensor the graphic carries, so a second call replaces the earlier
 * handler instead of adding another.
 */
#include "framework/input/UISensorClick.h"

namespace Zentrok {

UISensorClick& UISensorClick::Setup(platform::Graphic& entity, Callback onClick, int sensorId) {
    UISensorClick& sensor = GetComponent(entity);
    sensor.id = sensorId;
    sensor.entity = &entity;
    sensor.onClick = std::move(onClick);
    return sensor;
}

void UISensorClick::OnPointerClick(platform::PointerEventData&) {
    if (onClick) {
        onClick(*this);
    }
}

} // namespace Zentrok
