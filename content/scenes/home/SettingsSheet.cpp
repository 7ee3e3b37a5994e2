/*
 * Builds the settings panel on its own sorted canvas, with two hidden children: the sheet and the
 * panel for changing the name. The sheet scrolls over two slide-in groups, one of link buttons and
 * one of language buttons and thanks. Each helper creates widgets and stores references to them in
 * SettingPanel or ChangeNamePanel, so the component has to be added before its helpers run. The
 * order in which buttons are appended matters, because their index is the id that the captions are
 * sorted by.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/scenes/home/PanelParts.h"
#include "content/templates/Widgets.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/ui/UISlideInEffect.h"
#include "home/temple/HomeManager.h"
#include "home/ui/ChangeNamePanel.h"
#include "home/ui/SettingPanel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

using namespace platform;

namespace content {

namespace {
// Negative x, so the offset of both groups on the sheet points to the left.
constexpr float SlideOffset = -300;
constexpr double MessageLength = 1.0;
// Light text on the sheet's dark background.
constexpr Color SheetText{0.92f, 0.9f, 0.86f, 1};

// Id order: the merchandise shop, the game's store page, the makers' chat group, the name panel.
constexpr std::array<const char*, 4> LinkCaptions{"Shop", "Rate us", "Join the group", "Change name"};
// Language order.
constexpr std::array<const char*, 3> LanguageCaptions{"繁體中文", "简体中文", "English"};
// The number of entries also sets where the player's own name goes, one row below the last of
// them.
constexpr std::array<const char*, 3> ThanksNames{"The temple's first believers", "Everyone who rang the bell",
                                                 "The bunny"};

// Returns the effect with no graphics in it; the caller appends them in the order it creates them.
Zentrok::UISlideInEffect& SlideGroup(GameObject& holder) {
    auto& effect = holder.AddComponent<Zentrok::UISlideInEffect>();
    effect.offset = Vector3(SlideOffset, 0, 0);
    return effect;
}

// The caption is centred on the button and kept 20 narrower and 10 lower than it, so a 700 by 110
// button gets a 680 by 100 label.
Image& Button(const std::string& name, Transform& parent, Vector2 size, Vector2 at, const char* sprite,
              const std::string& caption) {
    Image& button = PictureWidget(name, &parent, size, at, sprite, true);
    Text& label = LabelWidget("Caption", &button.transform(), {size.x - 20, size.y - 10}, {0, 0}, 36);
    label.text = caption;
    label.alignment = TextAnchor::MiddleCenter;
    return button;
}

void BuildLinks(Transform& content, SettingPanel& panel) {
    GameObject& links = SizedWidget("Links", &content, {800, 520}, {0, 440});
    auto& group = SlideGroup(links);
    for (std::size_t i = 0; i < LinkCaptions.size(); ++i) {
        // Rows go down by 130 from 195, giving 195, 65, -65 and -195, which is centred on the
        // group. Buttons are 110 high, so 20 is left between them. A fifth caption would need a
        // new start value and a taller group.
        Image& button = Button("MainBtn" + std::to_string(i), links.transform(), {700, 110},
                               {0, 195 - static_cast<float>(i) * 130}, "Sprite/UI/Setting/Btn", LinkCaptions[i]);
        // Each button goes into two lists: mainBtns, where its position is the link's id, and the
        // group's graphics.
        panel.mainBtns.emplace_back(&button);
        group.graphics.emplace_back(&button);
    }
    panel.slideInEffect.emplace_back(&group);
}

void BuildLanguagesAndThanks(Transform& content, SettingPanel& panel) {
    GameObject& lower = SizedWidget("Lower", &content, {800, 700}, {0, -200});
    auto& group = SlideGroup(lower);
    for (std::size_t i = 0; i < LanguageCaptions.size(); ++i) {
        // Subtracting 1 centres three buttons: x is -250, 0 and 250, and with a width of 220 they
        // stand 30 apart. Another language would put the row off centre.
        Image& button = Button("LanguageBtn" + std::to_string(i), lower.transform(), {220, 90},
                               {(static_cast<float>(i) - 1) * 250, 280}, "Sprite/UI/Setting/Lang", LanguageCaptions[i]);
        panel.languageBtns.emplace_back(&button);
        group.graphics.emplace_back(&button);
    }
    Text& title = LabelWidget("ThanksTitle", &lower.transform(), {700, 60}, {0, 160}, 40);
    title.text = "Thanks";
    title.alignment = TextAnchor::MiddleCenter;
    title.color = SheetText;
    group.graphics.emplace_back(&title);
    for (std::size_t i = 0; i < ThanksNames.size(); ++i) {
        // The rows are at y 90, 30 and -30.
        Text& line = LabelWidget("Thanks" + std::to_string(i), &lower.transform(), {700, 50},
                                 {0, 90 - static_cast<float>(i) * 60}, 32);
        line.text = ThanksNames[i];
        line.alignment = TextAnchor::MiddleCenter;
        line.color = SheetText;
        group.graphics.emplace_back(&line);
    }
    // Takes the row after the fixed names: with three of them, 90 - 3 * 60 = -90. The text is left
    // unset here, and the component gets a reference to fill it through.
    Text& player = LabelWidget("ThanksPlayerName", &lower.transform(), {700, 50},
                               {0, 90 - static_cast<float>(ThanksNames.size()) * 60}, 32);
    player.alignment = TextAnchor::MiddleCenter;
    player.color = SheetText;
    // The name is typed by the player, so any tags in it are shown as plain characters and not
    // applied as markup.
    player.supportRichText = false;
    panel.thanksPlayerName = &player;
    group.graphics.emplace_back(&player);
    // Appended after the links group, so slideInEffect holds the groups from top to bottom.
    panel.slideInEffect.emplace_back(&group);
}

// SettingPanel sits on the root, which is not deactivated here; only the sheet is. That lets the
// component stay active and switch the sheet on.
void BuildSheet(GameObject& root, SettingPanel& panel) {
    GameObject& sheet = StretchedWidget("Sheet", &root.transform());
    sheet.SetActive(false);
    panel.sheet = &sheet;
    Image& bg = PictureWidget("Bg", &sheet.transform(), {1080, 1920}, {0, 0}, "Sprite/UI/Setting/Sheet", true);
    panel.bgGroup = &bg.gameObject().AddComponent<CanvasGroup>();
    GameObject& view = SizedWidget("Scroll", &bg.transform(), {1000, 1500}, {0, -60});
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    auto& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
    // Content and viewport are both 1500 high, so the clamped scroll has no distance to travel.
    // With centred pivots the two groups fill y 700 to -550, inside the content's 750 to -750;
    // taller groups need a taller content.
    content.transformAs<RectTransform>()->sizeDelta = {1000, 1500};
    scroll.content = content.transformAs<RectTransform>();
    scroll.viewport = view.transformAs<RectTransform>();
    panel.scroll = &scroll;
    BuildLinks(content.transform(), panel);
    BuildLanguagesAndThanks(content.transform(), panel);
    // Parented to the background and not to the scrolled content, so it keeps its place and is not
    // cut off by the mask.
    panel.backBtn = &PictureWidget("BackBtn", &bg.transform(), {120, 120}, {440, 840}, "Sprite/UI/Panel/BtnBack", true);
    // Created after Bg, as the sheet's last child, so that it lies over the background and all
    // that is on it.
    Image& cover = PictureWidget("EnterBlack", &sheet.transform(), {1080, 1920}, {0, 0}, "Sprite/UI/Setting/Cover");
    panel.enterBlack = &cover;
}

// The message state goes back to Idle by itself after one second, so showing a message takes a
// single play and no matching stop.
std::shared_ptr<AnimatorController> MessageController() {
    auto controller = std::make_shared<AnimatorController>("ChangeNamePanel");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle", 1, true);
    layer.AddState(ChangeNamePanel::MessageState, MessageLength).SetNext("Idle");
    layer.defaultState = "Idle";
    controller->Validate();
    return controller;
}

// The Image and the InputField share one object; BuildNamePanel relies on this when it gets the
// Image through the field.
InputField& NameField(Transform& parent) {
    Image& box = PictureWidget("Input", &parent, {640, 110}, {0, 60}, "Sprite/UI/Setting/Input", true);
    auto& field = box.gameObject().AddComponent<InputField>();
    Text& text = StretchedWidget("Text", &box.transform()).AddComponent<Text>();
    text.fontSize = 44;
    text.alignment = TextAnchor::MiddleCenter;
    // The field shows what is typed, never markup.
    text.supportRichText = false;
    // Presses pass through the text to the box behind it, which carries the field.
    text.raycastTarget = false;
    field.textComponent = &text;
    return field;
}

// The parameter named sheet is the SettingPanel component, not the sheet object; the name panel is
// a sibling of that object, so it can be shown on its own.
void BuildNamePanel(GameObject& root, SettingPanel& sheet) {
    GameObject& object = StretchedWidget("ChangeNamePanel", &root.transform());
    object.SetActive(false);
    auto& panel = object.AddComponent<ChangeNamePanel>();
    Image& dim = PictureWidget("BlackBg", &object.transform(), {1080, 1920}, {0, 0}, "Sprite/UI/Panel/Dim", true);
    dim.color = Color(0, 0, 0, 0.6f);
    panel.blackBg = &dim;
    Image& frame = PictureWidget("Frame", &object.transform(), {860, 640}, {0, 0}, "Sprite/UI/Setting/NamePanel");
    // Despite its name this is the frame's transform, the parent of the title, field, message,
    // marks and buttons, and not a position.
    Transform& at = frame.transform();
    auto& group = frame.gameObject().AddComponent<Zentrok::UISlideInEffect>();
    group.offset = Vector3(0, -60, 0);
    Text& title = LabelWidget("Title", &at, {700, 70}, {0, 220}, 44);
    title.text = "Your name";
    title.alignment = TextAnchor::MiddleCenter;
    InputField& field = NameField(at);
    // Only the title and the field's box are listed for the slide; the message, marks and buttons
    // are not part of it.
    group.graphics = {Ref<Graphic>(&title), Ref<Graphic>(field.GetComponent<Image>())};
    panel.slideInEffect = &group;
    panel.input = &field;
    Text& message = LabelWidget("Message", &at, {640, 60}, {30, -50}, 32);
    message.supportRichText = false;
    message.alignment = TextAnchor::MiddleCenter;
    panel.message = &message;
    auto& animator = message.gameObject().AddComponent<Animator>();
    animator.SetController(MessageController());
    panel.messageAni = &animator;
    // Cross and check share one position and both start hidden, so at most one should be switched
    // on at a time.
    Image& cross = PictureWidget("Cross", &at, {60, 60}, {-320, -50}, "Sprite/UI/Setting/Cross");
    cross.gameObject().SetActive(false);
    panel.cross = &cross.gameObject();
    Image& check = PictureWidget("Check", &at, {60, 60}, {-320, -50}, "Sprite/UI/Setting/Check");
    check.gameObject().SetActive(false);
    panel.check = &check.gameObject();
    Image& ok = Button("OkBtn", at, {300, 110}, {0, -200}, "Sprite/UI/Setting/BtnOk", "OK");
    ok.gameObject().AddComponent<CanvasGroup>();
    panel.okBtn = &ok;
    panel.backBtn = &PictureWidget("BackBtn", &at, {100, 100}, {380, 270}, "Sprite/UI/Panel/BtnBack", true);
    auto& sounds = object.AddComponent<Zentrok::SimpleAudioPlayer>();
    // The order counts, as the clips are told apart by position: name_ok is 0 and name_ng is 1.
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/name_ok"), Resources::Load<AudioClip>("Audio/SE/name_ng")};
    panel.simpleAudioPlayer = &sounds;
    sheet.changeNamePanel = &panel;
}
} // namespace

void BuildSettingsSheet(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    GameObject& object = StretchedWidget("SettingPanel", &*hub.uiTrans);
    auto& canvas = object.AddComponent<Canvas>();
    // A nested canvas takes its own sorting order only when overriding is on; without it the next
    // line would have no effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = SettingsOrder;
    auto& panel = object.AddComponent<SettingPanel>();
    // The sheet is built first, so the name panel comes later among the siblings and lies over it.
    BuildSheet(object, panel);
    BuildNamePanel(object, panel);
    hub.settingPanel = &panel;
}

} // namespace content
