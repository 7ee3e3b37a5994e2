/*
 * Adds two things under the home scene's UI transform: a full-screen promotion overlay and a set
 * of developer tools with a testing panel. Each of the two screens gets a canvas with its own
 * sorting order, so their stacking does not depend on the order in which they are built. Both
 * start out of sight, the overlay by being transparent and the testing panel by being inactive.
 * Buttons and sliders forward to methods of the panel components through captured references.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "core/dev/BrakmoorTestingPanel.h"
#include "core/dev/DevMarkers.h"
#include "core/dev/TestScreen.h"
#include "core/shell/DorrelAdController.h"
#include "framework/input/EmptyGraphic.h"
#include "framework/input/UISensorClick.h"
#include "home/dev/ImmdiateSpawn.h"
#include "home/temple/HomeManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <functional>

using namespace platform;

namespace content {

namespace {

// Above every panel of the scene.
constexpr int OverlayOrder = 100;
// Below OverlayOrder, so the promotion at 100 covers an open testing panel at 90.
constexpr int PanelOrder = 90;
constexpr Vector2 AdSize{820, 1240};
constexpr Vector2 CloseSize{120, 120};
constexpr Vector2 CloseAt{430, 720};
constexpr int LabelSize = 40;

// Without overrideSorting a nested canvas takes its place from the parent canvas, and the given
// order would have no effect.
GameObject& OwnCanvas(const std::string& name, Transform& parent, int order) {
    GameObject& node = StretchedWidget(name, &parent);
    auto& canvas = node.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return node;
}

void BuildPromotion(Transform& canvas) {
    GameObject& overlay = OwnCanvas("DorrelAd", canvas, OverlayOrder);
    auto& promotion = overlay.AddComponent<DorrelAdController>();
    auto& group = overlay.AddComponent<CanvasGroup>();
    // Transparent, yet the object stays active, so its components keep running while it is hidden.
    // Turning off blocksRaycasts matters as much as the alpha: otherwise the unseen full-screen
    // shade would swallow every touch meant for the home UI.
    group.alpha = 0;
    group.blocksRaycasts = false;
    promotion.canvasGroup = &group;
    auto& shade = StretchedWidget("Shade", &overlay.transform()).AddComponent<Image>();
    shade.color = Color{0, 0, 0, 0.75f};
    // Both pictures share one place and size, and their order here is their index in adImgs.
    for (const char* picture : {"Sprite/UI/Dorrel/Ad_1", "Sprite/UI/Dorrel/Ad_2"}) {
        promotion.adImgs.emplace_back(&PictureWidget("AdImg", &overlay.transform(), AdSize, {0, 0}, picture, true));
    }
    promotion.closeBtn =
        &PictureWidget("CloseBtn", &overlay.transform(), CloseSize, CloseAt, "Sprite/UI/Dorrel/Close", true);
}

// A control of the developers' panel: a picture whose click runs `action`.
void Control(const char* name, Transform& panel, Vector2 at, std::function<void()> action) {
    Image& button = PictureWidget(name, &panel, {300, 90}, at, "Sprite/UI/Dev/Button", true);
    // The widget's name doubles as the visible caption, so renaming a control changes what the
    // developer reads.
    LabelWidget("Label", &button.transform(), {300, 70}, {0, 0}, LabelSize).text = name;
    // The action is moved into the click handler, which keeps it alive after this function
    // returns.
    Zentrok::UISensorClick::Setup(
        button, [action = std::move(action)](Zentrok::UISensorClick&) { action(); }, 0);
}

// Builds a slider that moves in whole steps up to max, though its handlers still receive a float.
// The fill image ignores touches, and its rectangle is what the slider resizes to show the value.
Slider& Bar(const char* name, Transform& panel, Vector2 at, float max) {
    auto& slider = SizedWidget(name, &panel, {600, 50}, at).AddComponent<Slider>();
    slider.maxValue = max;
    slider.wholeNumbers = true;
    auto& fill = StretchedWidget("Fill", &slider.transform()).AddComponent<Image>();
    fill.color = Color{0.4f, 0.7f, 0.4f, 1};
    fill.raycastTarget = false;
    slider.fillRect = fill.gameObject().transformAs<RectTransform>();
    return slider;
}

void BuildTestingPanel(Transform& tools) {
    GameObject& panelObject = OwnCanvas("TestingPanel", tools, PanelOrder);
    // Hidden until a developer opens it; its set-up runs then.
    panelObject.SetActive(false);
    auto& panel = panelObject.AddComponent<BrakmoorTestingPanel>();
    panel.back = &PictureWidget("Back", &panelObject.transform(), {1080, 1920}, {0, 0}, "Sprite/UI/Dev/Panel", true);
    panel.moneyText = &LabelWidget("MoneyText", &panelObject.transform(), {300, 70}, {0, 500}, LabelSize);
    panel.levelText = &LabelWidget("LevelText", &panelObject.transform(), {300, 70}, {0, 300}, LabelSize);
    // The handlers below copy this reference rather than capture the local variable, which is gone
    // by the time a button is pressed.
    const Ref<BrakmoorTestingPanel> self(&panel);
    // The sliders go with the panel, so their handlers never outlive it.
    static_cast<void>(
        Bar("MoneySlider", panelObject.transform(), {0, 420}, 100000).onValueChanged.Subscribe([self](float v) {
            self->OnMoneySliderChange(v);
        }));
    static_cast<void>(
        Bar("LevelSlider", panelObject.transform(), {0, 220}, 40).onValueChanged.Subscribe([self](float v) {
            self->OnLevelSliderChange(v);
        }));
    // The four controls form a grid: columns at x = -170 and 170, rows at y = 0 and -130. At 300
    // wide, two neighbours leave a gap of 40.
    Control("EnterStory", panelObject.transform(), {-170, 0}, [self] { self->OnClick_EnterStory(); });
    Control("MakeMoney", panelObject.transform(), {170, 0}, [self] { self->OnClick_MakeMoney(); });
    Control("30FPS", panelObject.transform(), {-170, -130}, [self] { self->OnClick_30FPS(); });
    Control("60FPS", panelObject.transform(), {170, -130}, [self] { self->OnClick_60FPS(); });
    GameObject& info = SizedWidget("ScreenInfo", &panelObject.transform(), {300, 90}, {0, -260});
    auto& screen = info.AddComponent<TestScreen>();
    const Ref<TestScreen> screenRef(&screen);
    // The button is a child of the info node and has the same 300 x 90 size, so it covers that
    // node exactly.
    Control("ScreenInfoBtn", info.transform(), {0, 0}, [screenRef] { screenRef->ShowScreenInfo(); });
}

void BuildDevTools(Transform& canvas) {
    GameObject& tools = StretchedWidget("DevTools", &canvas);
    tools.AddComponent<TestCompression>();
    tools.AddComponent<TestForSnippet>();
    auto& spawnArea = SizedWidget("ImmdiateSpawn", &tools.transform(), {140, 140}, {0, 880});
    // The graphic is added to the same node as the spawn component, which makes the 140 x 140 area
    // near the top of the screen its button.
    spawnArea.AddComponent<ImmdiateSpawn>().button = &spawnArea.AddComponent<Zentrok::EmptyGraphic>();
    SizedWidget("DevBtn", &tools.transform(), {0, 0}, {0, 0}).AddComponent<DevBtn>();
    BuildTestingPanel(tools.transform());
}

} // namespace

// Needs the hub's UI transform, which becomes the parent of both the tools and the overlay.
void BuildPromotionAndDevTools(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    BuildDevTools(*hub.uiTrans);
    BuildPromotion(*hub.uiTrans);
}

} // namespace content
