/*
 * Sets which buttons of a row can be used and which one carries the selected sprite, both from a
 * single count. SetBtn hides the buttons past the count, while SetBtn_Transparent keeps them
 * visible but dimmed. No count is stored, so each call works out every button again.
 */
#include "home/ui/TargetUI_BtnGroup.h"

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

using namespace platform;

void TargetUI_BtnGroup::SetSprite(GameObject& button, bool isSelected) const {
    if (auto* image = button.GetComponent<Image>()) {
        image->sprite = isSelected ? selected : unselected;
    }
}

void TargetUI_BtnGroup::SetBtn(int showNum) {
    for (std::size_t j = 0; j < objs.size(); ++j) {
        GameObject* button = objs[j].Get();
        if (button == nullptr) {
            continue;
        }
        const int index = static_cast<int>(j);
        button->SetActive(index < showNum);
        // With five buttons and showNum 3, indexes 0 to 2 are active and index 2 is selected; with
        // 0 none is active or selected.
        SetSprite(*button, index == showNum - 1);
    }
}

void TargetUI_BtnGroup::SetBtn_Transparent(int showNum) {
    for (std::size_t j = 0; j < objs.size(); ++j) {
        GameObject* button = objs[j].Get();
        if (button == nullptr) {
            continue;
        }
        const int index = static_cast<int>(j);
        const bool usable = index < showNum;
        button->SetActive(true);
        // A CanvasGroup dims and blocks the button as a whole. Without one, each graphic below it,
        // inactive ones included, is set to white with the wanted alpha, which replaces any tint
        // it had.
        if (auto* group = button->GetComponent<CanvasGroup>()) {
            group->alpha = usable ? 1.0f : DimmedAlpha;
            group->interactable = usable;
            group->blocksRaycasts = usable;
        } else {
            for (Graphic* graphic : button->GetComponentsInChildren<Graphic>(true)) {
                graphic->color = Color{1, 1, 1, usable ? 1.0f : DimmedAlpha};
                graphic->raycastTarget = usable;
            }
        }
        SetSprite(*button, index + 1 == showNum);
    }
}
