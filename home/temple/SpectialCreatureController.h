#pragma once
// SpectialCreatureController: now and then one creature crosses the sky from the right edge to the left.

#include "platform/routine/Routine.h" // the once-a-second chance
#include "platform/scene/Component.h" // SpectialCreatureController is a component
#include "platform/scene/Ref.h"       // corners and creatures

#include <vector> // creatures

namespace platform {
class GameObject;
class Transform;
} // namespace platform

class SpectialCreatureController final : public platform::Component {
public:
    static constexpr const char* ClassName = "SpectialCreatureController";

    platform::Ref<platform::Transform> downLeftTrans;
    platform::Ref<platform::Transform> topRightTrans;
    std::vector<platform::Ref<platform::GameObject>> creatures;
    float creatureFlyTime = 10;
    bool isCreatureFlying = false;
    // The chance of a flight per second is one in this number.
    int probabilityReciprocal = 10;

    void Start() override;
    void ShowRandomSpecialCreature();
    void FlyCreature();

private:
    platform::Routine EverySecond();
};
