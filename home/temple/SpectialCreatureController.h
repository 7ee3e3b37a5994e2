#pragma once
// SpectialCreatureController: now and then one creature crosses the sky from the right edge to the left.

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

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
