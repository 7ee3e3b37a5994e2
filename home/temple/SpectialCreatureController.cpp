/*
 * A routine started in Start rolls once a second, and a winning roll sends a random creature
 * across in a linear tween. isCreatureFlying ties the two together: FlyCreature sets it, the
 * tween's completion clears it, and rolls are skipped in between.
 */
#include "home/temple/SpectialCreatureController.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void SpectialCreatureController::Start() {
    StartRoutine(EverySecond());
}

Routine SpectialCreatureController::EverySecond() {
    while (true) {
        co_await Seconds(1);
        ShowRandomSpecialCreature();
    }
}

void SpectialCreatureController::ShowRandomSpecialCreature() {
    if (isCreatureFlying || creatures.empty()) {
        return;
    }
    // With 10 the draw is 0 to 9, and only 0 starts a flight.
    if (Random::Range(0, probabilityReciprocal) == 0) {
        FlyCreature();
    }
}

void SpectialCreatureController::FlyCreature() {
    isCreatureFlying = true;
    GameObject* creature =
        creatures[static_cast<std::size_t>(Random::Range(0, static_cast<int>(creatures.size())))].Get();
    // An empty slot starts no tween that could clear the flag, so it is cleared here or the rolls
    // would stop for good.
    if (creature == nullptr) {
        isCreatureFlying = false;
        return;
    }
    const Vector3 topRight = topRightTrans->localPosition;
    const Vector3 downLeft = downLeftTrans->localPosition;
    creature->transform().localPosition = {topRight.x, Random::Range(topRight.y, downLeft.y), 0};
    Tweens::LocalMoveX(creature->transform(), downLeft.x, creatureFlyTime)
        .SetEase(Ease::Linear)
        .SetLink(this)
        .OnComplete([this] { isCreatureFlying = false; });
}
