/*
 * Switches a canvas group's visibility and input together, but reads it back from alpha alone: 0.3
 * counts as shown.
 */
#include "home/ui/PanelGroup.h"

#include "platform/ui/CanvasGroup.h"

void PanelGroup::SetShown(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) {
        return;
    }
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

bool PanelGroup::IsShown(const platform::CanvasGroup* group) {
    return group != nullptr && group->alpha > 0;
}
