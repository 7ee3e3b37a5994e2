#pragma once
// Rotate: spins its object about y at 100 degrees per second of game time.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Zentrok {

class Rotate : public platform::Component {
public:
    static constexpr float DegreesPerSecond = 100;

    // Euler angles in degrees, taken from the object on its first frame.
    platform::Vector3 angle;

    void Start() override;
    void Update() override;
};

} // namespace Zentrok
