/*
 * Wires the edit panel's buttons to its events and shows or hides the panel by fading its canvas
 * group; clicks are raised only once Start has bound the buttons.
 */
#include "home/buildmode/EditableObjectUI.h"

#include "framework/input/UISensorClick.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void EditableObjectUI::Start() {
    if (const auto* own = gameObject().transformAs<RectTransform>()) {
        rect = own->rect();
    }
    // The click handler refers to the panel's own event member, so listeners may subscribe before
    // or after Start.
    const auto bind = [](const Ref<Graphic>& button, Event<>& clicked) {
        if (!button) {
            return;
        }
        Zentrok::UISensorClick::Setup(
            *button, [&clicked](Zentrok::UISensorClick&) { clicked.Raise(); }, 0);
    };
    bind(destoryBtn, OnStoreBackClick);
    bind(mirrorBtn, OnMirrorClick);
    bind(doneBtn, OnDoneClick);
}

void EditableObjectUI::SetInteractable(bool show) {
    if (!canvasGroup) {
        return;
    }
    // Input switches at once, while the fade still runs.
    canvasGroup->interactable = show;
    canvasGroup->blocksRaycasts = show;
    // Stops an earlier fade first, so that a quick hide after a show does not leave two tweens
    // driving the same alpha.
    Tweens::Kill(canvasGroup.Get());
    WidgetTweens::Fade(*canvasGroup, show ? 1.0f : 0.0f, FadeLength).SetEase(Ease::OutQuart);
}

void EditableObjectUI::SetMode(bool isCharacter) {
    if (destoryBtn) {
        destoryBtn->gameObject().SetActive(!isCharacter);
    }
}
