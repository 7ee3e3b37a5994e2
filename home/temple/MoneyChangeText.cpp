/*
 * Fills in, places and switches on one amount, then hands itself to the recycle callback when the
 * clip's end event fires.
 */
#include "home/temple/MoneyChangeText.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

void MoneyChangeText::Awake() {
    AnimationEvents::Register(*this, EndEvent, [this] { AnimationEventHandler(); });
}

std::string MoneyChangeText::Format(int value) {
    if (value > 0) {
        return "+" + std::to_string(value);
    }
    // A negative number brings its own minus sign; only the plus has to be added.
    return value < 0 ? std::to_string(value) : std::string();
}

void MoneyChangeText::ShowText(int value, Vector3 pos) {
    if (value == 0) {
        Log::Warning(ZeroWarning);
    }
    if (tmpText) {
        tmpText->text = Format(value);
    }
    transform().localPosition = pos;
    // Switched on last, so a reused item does not reappear with its old amount or place.
    gameObject().SetActive(true);
}

void MoneyChangeText::AnimationEventHandler() {
    if (recycle) {
        recycle(*this);
    }
}
