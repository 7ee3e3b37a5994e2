#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace platform {

CanvasGroup::Effective CanvasGroup::Resolve(const GameObject& object) {
    Effective e;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const auto* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            e.alpha *= group->alpha;
            e.interactable = e.interactable && group->interactable;
            e.blocksRaycasts = e.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return e;
}

} // namespace platform
