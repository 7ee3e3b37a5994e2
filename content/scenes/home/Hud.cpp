/*
 * Builds the interface that stays over the home scene: money counter, bottom bar, the settings and
 * photo buttons, and the hint bubble. BuildHud makes one stretched root with a HomeUIManager, and
 * the builders below it create widgets and store their pointers in that manager. Positions count
 * from the centre of a 1080 x 1920 screen, or of the parent widget. The hub must have its canvas
 * before this runs, and receives the finished manager at the end.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "content/templates/home/HomeTemplates.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/CoinLightManager.h"
#include "home/temple/HomeManager.h"
#include "home/temple/MoneyChangeTextManager.h"
#include "home/temple/MoneyGroup.h"
#include "home/ui/HomeUIManager.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

using namespace platform;

namespace content {

namespace {

constexpr int MoneyFontSize = 56;
constexpr float ButtonSize = 150;
constexpr float ButtonGap = 170;
constexpr Vector2 MarkAt{55, 55};
constexpr float MarkSize = 50;
constexpr int FlashPool = 8;

struct MainButton {
    const char* name;
    const char* sprite;
};
// The order matters twice: it sets the places from left to right, and the first
// HomeUIManager::MarkedButtons entries get an exclamation mark.
constexpr std::array<MainButton, 5> MainButtons{{
    {"TargetBtn", "Sprite/UI/Home/BtnTarget"},
    {"BelieverBtn", "Sprite/UI/Home/BtnBeliever"},
    {"ShopBtn", "Sprite/UI/Home/BtnShop"},
    {"StoreBtn", "Sprite/UI/Home/BtnStore"},
    {"BuildBtn", "Sprite/UI/Home/BtnBuild"},
}};

// Leaves the image's pointer setting at its default; callers switch raycastTarget off for pictures
// that must not take presses.
Image& Picture(const std::string& name, Transform& parent, Vector2 size, Vector2 at, const char* sprite) {
    auto& image = SizedWidget(name, &parent, size, at).AddComponent<Image>();
    image.sprite = Resources::Load<Sprite>(sprite);
    return image;
}

// A widget without size or picture, used purely as a position.
Transform& Point(const char* name, Transform& parent, Vector2 at) {
    return SizedWidget(name, &parent, {0, 0}, at).transform();
}

// The counter top left: its own canvas, so panels can put it above themselves.
void BuildMoney(Transform& hud, HomeUIManager& ui) {
    auto& group = SizedWidget("MoneyGroup", &hud, {380, 110}, {-330, 860});
    auto& canvas = group.AddComponent<Canvas>();
    // Without this the nested canvas would follow its parent's order and the sortingOrder below
    // would have no effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = HomeUIManager::MoneyOrder;
    ui.moneyCanvas = &canvas;
    ui.moneyGroup = &group.AddComponent<CanvasGroup>();
    auto& frame = group.AddComponent<Image>();
    frame.sprite = Resources::Load<Sprite>("Sprite/UI/Home/MoneyFrame");
    // Frame, icon and text all ignore the pointer, so the counter does not take presses meant for
    // something beneath it.
    frame.raycastTarget = false;

    Image& icon = Picture("CoinIcon", group.transform(), {90, 90}, {-140, 0}, "Sprite/Coin/Coin");
    icon.raycastTarget = false;
    ui.moneyPos = &icon.transform();
    auto& flashes = icon.gameObject().AddComponent<CoinLightManager>();
    flashes.lightTemplate = Resources::Load<Prefab>(CoinLightTemplate);
    flashes.maxCount = FlashPool;

    auto& text = SizedWidget("Money", &group.transform(), {240, 90}, {40, 0}).AddComponent<Text>();
    text.fontSize = MoneyFontSize;
    text.raycastTarget = false;
    ui.moneyText = &text;
    // HomeUIManager and MoneyGroup point to the same Text, so a change through either shows in the
    // one counter.
    group.AddComponent<MoneyGroup>().money = &text;

    auto& amounts = SizedWidget("MoneyChangeTexts", &group.transform(), {0, 0}, {0, -110});
    auto& area = amounts.AddComponent<Zentrok::RandomPosInBox>();
    // The corners count from a point 110 below the counter's centre. In the counter's own space
    // the amounts appear between y -150 and -90, clear of its lower edge at -55.
    area.min = &Point("Min", amounts.transform(), {-60, -40});
    area.max = &Point("Max", amounts.transform(), {120, 20});
    auto& texts = amounts.AddComponent<MoneyChangeTextManager>();
    texts.genArea = &area;
    texts.textTemplate = Resources::Load<Prefab>(MoneyChangeTextTemplate);

    // The coins rise from the ground, bend toward the counter and drop into it.
    ui.coinInPoint = &Point("CoinInPoint", hud, {-100, 300});
    // Both points hang on the HUD, not on the counter. There the coin icon lies at {-330 - 140,
    // 860} = {-470, 860}, so this point sits just below it and to the right.
    ui.coinOutPoint = &Point("CoinOutPoint", hud, {-420, 680});
}

void BuildBottomBar(Transform& hud, HomeUIManager& ui) {
    // Centred at -860 and 200 high, the bar reaches down to -960, the screen's lower edge.
    auto& bottom = SizedWidget("BottomBar", &hud, {1080, 200}, {0, -860});
    ui.bottomBarUI = &bottom;
    ui.bottomBarGroup = &bottom.AddComponent<CanvasGroup>();
    auto& bar = SizedWidget("Bar", &bottom.transform(), {900, 180}, {0, 0});
    bar.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/UI/Home/BottomBar");
    ui.mainBottomBarRect = bar.transformAs<RectTransform>();
    for (std::size_t i = 0; i < MainButtons.size(); ++i) {
        // Centres the row on the middle button: index 0 gives -2 * 170 = -340, index 2 gives 0 and
        // index 4 gives 340. The 2 fits five buttons and has to change with their number.
        const float x = (static_cast<float>(i) - 2) * ButtonGap;
        Image& button =
            Picture(MainButtons[i].name, bar.transform(), {ButtonSize, ButtonSize}, {x, 0}, MainButtons[i].sprite);
        ui.mainBottomBtns.emplace_back(&button);
        // Marks go to the first buttons without gaps, so exclamationMarks[i] belongs to
        // mainBottomBtns[i]. They start hidden.
        if (i < static_cast<std::size_t>(HomeUIManager::MarkedButtons)) {
            Image& mark =
                Picture("NewMark", button.transform(), {MarkSize, MarkSize}, MarkAt, "Sprite/UI/Home/NewMark");
            mark.raycastTarget = false;
            mark.gameObject().SetActive(false);
            ui.exclamationMarks.emplace_back(&mark.gameObject());
        }
    }
    // A child of the outer widget, not of the bar, so it stays put when mainBottomBarRect moves.
    // It begins at x 450, right where the 900 wide bar ends.
    ui.mainBottomBarSwitch = &Picture("BarSwitch", bottom.transform(), {80, 160}, {490, 0}, "Sprite/UI/Home/BarSwitch");
}

void BuildTopRight(Transform& hud, HomeUIManager& ui) {
    auto& group = SizedWidget("TopRight", &hud, {300, 130}, {380, 860});
    ui.topRightUI = &group;
    ui.topRightGroup = &group.AddComponent<CanvasGroup>();
    ui.settingBtn = &Picture("SettingBtn", group.transform(), {110, 110}, {70, 0}, "Sprite/UI/Home/BtnSetting");
    ui.photoBtn = &Picture("PhotoBtn", group.transform(), {110, 110}, {-70, 0}, "Sprite/UI/Home/BtnPhoto");
}

} // namespace

void BuildHud(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& canvas = *hub.uiTrans;
    auto& hud = StretchedWidget("Hud", &canvas);
    auto& ui = hud.AddComponent<HomeUIManager>();
    auto& sounds = hud.AddComponent<Zentrok::SimpleAudioPlayer>();
    // The order fixes the clip indices: bar_out is 0 and bar_away is 1.
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/bar_out"), Resources::Load<AudioClip>("Audio/SE/bar_away")};
    ui.simpleAudioPlayer = &sounds;
    // The button springs past its size and settles; the mark pops the same way, quicker.
    ui.mainBtnCurve_NewState = AnimationCurve({{0, 0, 0, 3}, {0.6, 1.12, 0, 0}, {1, 1, 0, 0}});
    // Peaks at 1.2 halfway, where the button's curve peaks at 1.12 after 0.6 of its time. Both end
    // at 1, the normal size.
    ui.shockMarkCurve_NewState = AnimationCurve({{0, 0, 0, 4}, {0.5, 1.2, 0, 0}, {1, 1, 0, 0}});
    BuildMoney(hud.transform(), ui);
    BuildBottomBar(hud.transform(), ui);
    BuildTopRight(hud.transform(), ui);
    BuildHintBubble(hud.transform(), hub);
    hub.homeUIManager = &ui;
}

} // namespace content
