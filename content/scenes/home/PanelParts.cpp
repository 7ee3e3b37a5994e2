#include "content/scenes/home/PanelParts.h"

#include "content/templates/Widgets.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

namespace content {

PanelRoot MakePanelRoot(const std::string& name, Transform& ui, int order) {
    GameObject& root = StretchedWidget(name, &ui);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    auto& group = root.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    return {&root, &group};
}

} // namespace content
