#include "home/buildmode/EditableObjectUI.h"

#include "framework/Engine.h"
#include "framework/UISensorClick.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/HomeManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void EditableObjectUI::Start() {
    if (!homeManager) {
        homeManager = Zentrok::Engine::GetService<HomeManager>();
    }
    if (const auto* own = gameObject().transformAs<RectTransform>()) {
        rect = own->rect();
    }
    const auto bind = [this](const Ref<Graphic>& button, void (BuildModeManager::*command)()) {
        if (!button) {
            return;
        }
        Zentrok::UISensorClick::Setup(
            *button,
            [this, command](Zentrok::UISensorClick&) {
                if (homeManager && homeManager->buildModeManager != nullptr) {
                    ((*homeManager->buildModeManager).*command)();
                }
            },
            0);
    };
    bind(destoryBtn, &BuildModeManager::DestoryNowBuilding);
    bind(mirrorBtn, &BuildModeManager::MirrorNowBuild);
    bind(doneBtn, &BuildModeManager::DoneNowBuilding);
}

void EditableObjectUI::SetInteractable(bool show) {
    if (!canvasGroup) {
        return;
    }
    canvasGroup->interactable = show;
    canvasGroup->blocksRaycasts = show;
    Tweens::Kill(canvasGroup.Get());
    WidgetTweens::Fade(*canvasGroup, show ? 1.0f : 0.0f, FadeLength).SetEase(Ease::OutQuart);
}

void EditableObjectUI::SetMode(bool isCharacter) {
    if (destoryBtn) {
        destoryBtn->gameObject().SetActive(!isCharacter);
    }
}
