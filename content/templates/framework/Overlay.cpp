#include "content/templates/framework/FrameworkTemplates.h"

#include "content/templates/Widgets.h"
#include "framework/input/InteractMask.h"
#include "framework/ui/FadeUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace content {

namespace {
// Above every scene's interface and the message box.
constexpr int OverlaySortingOrder = 1000;
// The curtain's bands, bottom to top; a staggered fade starts with the top one.
constexpr int CurtainBands = 3;
constexpr float CurtainStagger = 0.1f;

void BuildMask(GameObject& canvas) {
    auto& go = StretchedWidget("InteractMask", &canvas.transform());
    go.AddComponent<Image>().color = Color(0, 0, 0, 0);
    auto& group = go.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    go.AddComponent<Zentrok::InteractMask>().canvasGroup = &group;
}

void BuildCurtain(GameObject& canvas) {
    auto& go = StretchedWidget("FadeUI", &canvas.transform());
    auto& group = go.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    auto& curtain = go.AddComponent<Zentrok::FadeUI>();
    curtain.canvasGroup = &group;
    curtain.blackDelay = CurtainStagger;
    for (int i = 0; i < CurtainBands; ++i) {
        auto& band = StretchedWidget("Black_" + std::to_string(i), &go.transform());
        StretchOverBand(*band.transformAs<RectTransform>(), static_cast<float>(i) / CurtainBands,
                        static_cast<float>(i + 1) / CurtainBands);
        auto& image = band.AddComponent<Image>();
        image.color = Color(0, 0, 0, 0);
        curtain.blackGraduals.emplace_back(&image);
    }
}
} // namespace

void RegisterOverlayTemplate() {
    Resources::RegisterTemplate(OverlayTemplate, [](GameObject& root) {
        Object::DontDestroyOnLoad(&root);
        auto& canvas = GameObject::CreateWith<RectTransform>("Canvas", &root.transform());
        canvas.AddComponent<Canvas>().sortingOrder = OverlaySortingOrder;
        // Children draw (and catch the pointer) in order: the curtain lies over the mask.
        BuildMask(canvas);
        BuildCurtain(canvas);
    });
}

} // namespace content
