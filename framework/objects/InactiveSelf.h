#pragma once
// InactiveSelf: deactivates its object when told to; bound to animation events ("Inactive") and
// controls in the scenes.

#include "platform/scene/Component.h"

namespace Zentrok {

class InactiveSelf : public platform::Component {
public:
    static constexpr const char* InactiveEvent = "Inactive";

    void Awake() override;
    void Inactive();
};

} // namespace Zentrok
