/*
 * Defers a call with a zero-second tween linked to the owner's object, so it runs after the caller
 * has returned.
 */
#include "framework/storymachine/StoryAssets.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Zentrok::StoryMachine {

void StoryAssets::DeliverLater(platform::Component& owner, std::function<void()> call) {
    platform::Tweens::DelayedCall(0, std::move(call)).SetLink(&owner.gameObject());
}

} // namespace Zentrok::StoryMachine
