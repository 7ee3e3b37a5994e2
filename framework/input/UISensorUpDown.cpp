/*
 * Press and release each run their own stored callback, and either may be left empty to listen to
 * one half only.
 */
#include "framework/input/UISensorUpDown.h"

namespace Zentrok {

UISensorUpDown& UISensorUpDown::Setup(platform::Graphic& entity, Callback onPointerDown, Callback onPointerUp,
                                      int sensorId) {
    UISensorUpDown& sensor = GetComponent(entity);
    sensor.id = sensorId;
    sensor.entity = &entity;
    sensor.onPointerDown = std::move(onPointerDown);
    // Both callbacks are replaced together: an empty one here clears an earlier release handler.
    sensor.onPointerUp = std::move(onPointerUp);
    return sensor;
}

void UISensorUpDown::OnPointerDown(platform::PointerEventData&) {
    if (onPointerDown) {
        onPointerDown(*this);
    }
}

void UISensorUpDown::OnPointerUp(platform::PointerEventData&) {
    if (onPointerUp) {
        onPointerUp(*this);
    }
}

} // namespace Zentrok
