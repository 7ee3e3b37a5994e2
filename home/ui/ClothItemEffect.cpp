/*
 * Reuses a single label for each effect: ShowEffect moves it to the item, fills it in and starts
 * it, and the clip's event switches it off until the next call.
 */
#include "home/ui/ClothItemEffect.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

void ClothItemEffect::Awake() {
    AnimationEvents::Register(*this, CloseEvent, [this] { CloseObj(); });
}

void ClothItemEffect::ShowEffect(int value, Transform& parent) {
    transform().SetParent(&parent, false);
    if (auto* rect = gameObject().transformAs<RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
    }
    if (text) {
        text->text = "-" + std::to_string(value);
    }
    gameObject().SetActive(true);
    if (ani) {
        // The start time of 0 restarts a state that is still playing.
        ani->Play(ShowState, 0, 0);
    }
}

void ClothItemEffect::CloseObj() {
    gameObject().SetActive(false);
}
