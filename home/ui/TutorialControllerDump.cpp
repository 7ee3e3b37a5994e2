/*
 * Publishes the tutorial's state as JSON by registering a capture function with StateDump. Each
 * capture reads the controller's fields and the hub's buttons afresh and changes nothing. The
 * controller registers itself at the end of Awake and removes the section in OnDestroy, so the
 * reference does not outlive it.
 */
#include "home/ui/TutorialControllerDump.h"

#include "framework/services/Engine.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/TutorialController.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const TutorialController& tutorial) {
    Json disabled = Json::array();
    if (HomeManager* hub = Zentrok::Engine::GetService<HomeManager>(); hub != nullptr && hub->homeUIManager) {
        const auto& buttons = hub->homeUIManager->mainBottomBtns;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Reports the index of a button that ignores raycasts, whatever switched it off; empty
            // slots are skipped but still count, so indices match mainBottomBtns.
            if (buttons[i] && !buttons[i]->raycastTarget) {
                disabled.push_back(i);
            }
        }
    }
    // Stays null unless the hole is active together with its parents, so a hole under a hidden
    // mask is not reported.
    Json hole = nullptr;
    if (tutorial.inverseMask && tutorial.inverseMask->gameObject().activeInHierarchy()) {
        const Vector3 at = tutorial.inverseMask->position();
        hole = {{"x", at.x}, {"y", at.y}, {"scale", tutorial.inverseMask->localScale.x}};
    }
    return {{"targetHint", tutorial.tutorialTargetTextGroup && tutorial.tutorialTargetTextGroup->activeSelf()},
            {"isShowTargetText", tutorial.isShowTargetText},
            {"isShow1_2Tutorial", tutorial.isShow1_2Tutorial},
            {"tour", tutorial.TourRunning()},
            {"line", tutorial.ShownLine()},
            {"blocking", tutorial.Blocking()},
            {"mask", tutorial.maskGroup ? tutorial.maskGroup->alpha : 0.0f},
            {"hole", hole},
            {"disabledButtons", disabled}};
}
} // namespace

void TutorialControllerDump::Add(const TutorialController& tutorial) {
    StateDump::AddSection(Section, tutorial, Capture);
}

void TutorialControllerDump::Remove() {
    StateDump::RemoveSection(Section);
}
