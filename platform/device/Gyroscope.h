#pragma once
// Gyroscope: the device's attitude and motion. Reads give neutral values unless the device has
// one and it is enabled; tests set the readings.

#include "platform/core/Math.h"

namespace platform {

class Gyroscope {
public:
    // The device's gyroscope (what Input's gyro hands out).
    static Gyroscope& Device();
    static void Reset();

    bool supported() const { return supported_; }
    void SetSupported(bool value);
    bool enabled() const { return enabled_; }
    // Stays off on a device without one.
    void SetEnabled(bool value) { enabled_ = value && supported_; }
    float updateInterval = 0.0166f; // seconds

    Quaternion attitude() const { return enabled_ ? attitude_ : Quaternion::identity(); }
    Vector3 gravity() const { return enabled_ ? gravity_ : Vector3{}; }
    Vector3 rotationRate() const { return enabled_ ? rotationRate_ : Vector3{}; }
    Vector3 userAcceleration() const { return enabled_ ? userAcceleration_ : Vector3{}; }

    void SetAttitude(Quaternion value) { attitude_ = value; }
    void SetGravity(Vector3 value) { gravity_ = value; }
    void SetRotationRate(Vector3 value) { rotationRate_ = value; }
    void SetUserAcceleration(Vector3 value) { userAcceleration_ = value; }

private:
    bool supported_ = true;
    bool enabled_ = false;
    Quaternion attitude_ = Quaternion::identity();
    Vector3 gravity_{0, -1, 0};
    Vector3 rotationRate_;
    Vector3 userAcceleration_;
};

} // namespace platform
