#pragma once
// SensorBase: what every pointer sensor shares: its id, and finding or adding the one sensor of a class
// an object may carry. UISensorBase adds the interface graphic the sensor sits on.

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

#include <functional>
#include <string>

namespace Zentrok {

template <typename Self> class SensorBase : public platform::Component {
public:
    // Tells a shared handler which control fired.
    int Id() const { return id; }

protected:
    // The object's sensor of this class, added when there is none.
    static Self& GetSensorWith(platform::GameObject& target) {
        if (auto* existing = target.GetComponent<Self>()) {
            return *existing;
        }
        return target.AddComponent<Self>();
    }

    int id = 0;
};

template <typename Self> class UISensorBase : public SensorBase<Self> {
public:
    // The graphic the sensor was set up on.
    platform::Graphic* Entity() const { return entity.Get(); }

protected:
    static Self& GetComponent(platform::Graphic& graphic) {
        return SensorBase<Self>::GetSensorWith(graphic.gameObject());
    }

    platform::Ref<platform::Graphic> entity;
};

// Object sensors: on any scene object that receives pointer events (a sprite with a collider). Their
// callback is required, so an event always reaches someone.
template <typename Self> class BasicSensorBase : public SensorBase<Self> {
public:
    using Callback = std::function<void(Self&)>;

    // Finds or adds the sensor on the component's object and replaces its id and callback.
    static Self& Setup(platform::Component& component, Callback callback, int sensorId) {
        return Setup(component.gameObject(), std::move(callback), sensorId);
    }
    static Self& Setup(platform::GameObject& target, Callback callback, int sensorId) {
        if (!callback) {
            throw platform::ArgumentError(std::string(Self::ClassName) + ".Setup on '" + target.name +
                                          "': the callback must not be empty");
        }
        Self& sensor = SensorBase<Self>::GetSensorWith(target);
        sensor.id = sensorId;
        sensor.callback = std::move(callback);
        return sensor;
    }

protected:
    void Fire() { callback(static_cast<Self&>(*this)); }

private:
    Callback callback;
};

} // namespace Zentrok
