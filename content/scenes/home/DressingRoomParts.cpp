/*
 * Holds the parts from which a dressing room is put together, for the cat or for the bunny. A
 * caller first takes a shell with root, camera, canvas and inactive panel, then adds its own
 * panel, creator and manager components, and finally passes them all to BuildDressingRoomPanel.
 * That step adds the shared widgets and links the components with one another. The card templates
 * are registered separately and are loaded by name when the panel is filled in. The scene's
 * objects are owned by the scene graph, and the shell and components only point at them.
 */
#include "content/scenes/home/DressingRoomParts.h"

#include "content/templates/Widgets.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "home/temple/MoneyGroup.h"
#include "home/ui/ClothItem.h"
#include "home/ui/ClothItemCreator.h"
#include "home/ui/ClothItemEffect.h"
#include "home/ui/DressingPanelBase.h"
#include "home/ui/DressingRoomSceneManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagedList.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {
const Color Wall(0.91f, 0.86f, 0.78f, 1);
constexpr Vector2 ListAt{0, -430};
constexpr Vector2 ListSize{1080, 820};
constexpr Vector2 ButtonSize{300, 110};
constexpr double EffectSeconds = 0.6;
constexpr double SmokeSeconds = 0.5;
constexpr double ChangeSeconds = 0.4;

// The show state names no following state; its end is marked by an event at 0.6 seconds, through
// which ClothItemEffect can close the effect. The smoke below instead goes back to Idle by itself.
std::shared_ptr<AnimatorController> EffectAnimation() {
    auto controller = std::make_shared<AnimatorController>("ClothItemEffect");
    auto& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", 1, true);
    base.AddState(ClothItemEffect::ShowState, EffectSeconds).AddEvent(EffectSeconds, ClothItemEffect::CloseEvent);
    base.defaultState = "Idle";
    return controller;
}

// Idle is the resting state, and the smoke state returns to it after 0.5 seconds, so the puff can
// be played again for the next change.
std::shared_ptr<AnimatorController> SmokeAnimation() {
    auto controller = std::make_shared<AnimatorController>("DressingSmoke");
    auto& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", 1, true);
    base.AddState(DressingPanelBase::SmokeState, SmokeSeconds).SetNext("Idle");
    base.defaultState = "Idle";
    return controller;
}

// A single effect object is made for the whole panel. It starts inactive and has to be activated
// before its animation can be seen.
void BuildItemEffect(Transform& panelT, DressingPanelBase& panel) {
    auto& effect = SizedWidget("ItemEffect", &panelT, {200, 80}, {0, 0});
    auto& text = effect.AddComponent<Text>();
    text.fontSize = 56;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color(0.85f, 0.2f, 0.2f, 1);
    text.raycastTarget = false;
    auto& component = effect.AddComponent<ClothItemEffect>();
    component.text = &text;
    auto& ani = effect.AddComponent<Animator>();
    ani.SetController(EffectAnimation());
    component.ani = &ani;
    effect.SetActive(false);
    panel.itemEffect = &component;
}

// Pages one viewport wide, flipped by a drag or by the arrows.
void BuildList(Transform& panelT, DressingPanelBase& panel, ClothItemCreator& creator) {
    auto& viewport = SizedWidget("List", &panelT, ListSize, ListAt);
    // The content starts as large as the viewport and is what the list moves. The creator puts its
    // cards under this node, not under the viewport.
    auto& content = SizedWidget("Content", &viewport.transform(), ListSize, {0, 0});
    auto& list = viewport.AddComponent<PagedList>();
    list.content = content.transformAs<RectTransform>();
    panel.scrollSnap = &list;
    creator.itemParent = &content.transform();
    // The step gives the direction of paging and also the side: -1 puts the arrow at x = -480 and
    // 1 puts it at 480, both level with the middle of the list.
    const std::pair<const char*, int> arrows[] = {{"PrevBtn", -1}, {"NextBtn", 1}};
    for (const auto& [name, step] : arrows) {
        Image& arrow = PictureWidget(name, &panelT, {100, 140}, {step * 480.0f, ListAt.y},
                                     step < 0 ? "Sprite/UI/Dressing/ArrowLeft" : "Sprite/UI/Dressing/ArrowRight", true);
        Zentrok::UISensorClick::Setup(
            arrow,
            [p = Ref<DressingPanelBase>(&panel), step = step](Zentrok::UISensorClick&) {
                // The handler holds a reference that can turn empty, so both the panel and its
                // list are checked before use. On page 2 the right arrow asks for page 3 and the
                // left one for page 1.
                if (p && p->scrollSnap) {
                    p->GoToPage(p->scrollSnap->currentPage() + step);
                }
            },
            0);
    }
}

// Hangs on the canvas instead of the panel, so its visibility is separate from the panel's. It
// starts inactive, and the manager holds the pointer needed to show it.
void BuildMoney(Transform& canvas, DressingRoomSceneManager& manager) {
    auto& group = SizedWidget("MoneyGroup", &canvas, {380, 110}, {-330, 860});
    group.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/UI/Home/MoneyFrame");
    PictureWidget("CoinIcon", &group.transform(), {90, 90}, {-140, 0}, "Sprite/Coin/Coin");
    Text& money = LabelWidget("Money", &group.transform(), {240, 90}, {40, 0}, 56);
    group.AddComponent<MoneyGroup>().money = &money;
    group.SetActive(false);
    manager.moneyGroup = &group;
}

Text& Label(const char* name, Transform& parent, Vector2 size, Vector2 at, int fontSize) {
    Text& text = LabelWidget(name, &parent, size, at, fontSize);
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color(0.25f, 0.18f, 0.12f, 1);
    return text;
}

// All the card's buttons share one spot, so a card should show just one of them at a time. When
// value is given, a label is added and its address written there; a null value means a button
// without a label.
Image& ItemButton(const char* name, Transform& card, const char* sprite, Text** value) {
    Image& button = PictureWidget(name, &card, ButtonSize, {0, -290}, sprite, true);
    if (value != nullptr) {
        *value = &Label("Value", button.transform(), ButtonSize, {0, 0}, 44);
    }
    return button;
}

// Works for any Item type that has the fields used here, and is instantiated for the cat's and the
// bunny's cards. The sprites and texts that differ from one cloth to another are left for the item
// to fill in.
template <class Item> void BuildClothItem(GameObject& root) {
    auto& item = root.AddComponent<Item>();
    auto& card = ImageWidget("Card", root.transform(), {560, 760}, {0, 0}, "Sprite/UI/Dressing/ItemCard");
    card.raycastTarget = false;
    Transform& cardT = card.transform();
    Image& icon = ImageWidget("Icon", cardT, {240, 240}, {0, 150}, "");
    icon.raycastTarget = false;
    item.clothIcon = &icon;
    item.clothName = &Label("Name", cardT, {500, 80}, {0, -100}, 44);
    Text* price = nullptr;
    Text* adverts = nullptr;
    // The buttons are stored under ClothItem's index constants, so code that uses those constants
    // does not depend on the order of these lines.
    item.btns[ClothItem::BuyBtn] = &ItemButton("BuyBtn", cardT, "Sprite/UI/Dressing/BtnBuy", &price);
    item.btns[ClothItem::AdvertBtn] = &ItemButton("AdBtn", cardT, "Sprite/UI/Dressing/BtnAdvert", &adverts);
    item.btns[ClothItem::WearBtn] = &ItemButton("WearBtn", cardT, "Sprite/UI/Dressing/BtnWear", nullptr);
    // Must come after the buy and advert buttons are made, since those calls set the two pointers.
    // The price label is at index 0 and the adverts label at 1.
    item.valueText = {price, adverts};
    // Lies on the same spot and has the same size as the buttons, so it takes their place on a
    // cloth that is being worn.
    Image& inUse = PictureWidget("InUse", &cardT, ButtonSize, {0, -290}, "Sprite/UI/Dressing/InUse");
    inUse.gameObject().SetActive(false);
    item.onUsing = &inUse.gameObject();
    // The order matters to code that picks by index: 0 is the usual buy picture, 1 the poor one.
    item.buyBtnSprite = {Resources::Load<Sprite>("Sprite/UI/Dressing/BtnBuy"),
                         Resources::Load<Sprite>("Sprite/UI/Dressing/BtnBuyPoor")};
    auto& sounds = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/cloth_buy"), Resources::Load<AudioClip>("Audio/SE/cloth_wear"),
                    Resources::Load<AudioClip>("Audio/SE/no_money")};
    item.simpleAudioPlayer = &sounds;
}
} // namespace

// Creates the frame common to both rooms. The panel is left inactive, so the caller can attach and
// link components before it is first shown.
DressingRoomShell BuildDressingRoomShell(const std::string& rootName) {
    DressingRoomShell shell;
    shell.root = &GameObject::Create(rootName);
    auto& eye = GameObject::Create("Main Camera", &shell.root->transform());
    eye.tag = Camera::MainCameraTag;
    // The camera stands 10 units back from the plane z = 0, where the scene's content lies.
    eye.transform().localPosition = {0, 0, -10};
    eye.AddComponent<Camera>().backgroundColor = Wall;
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas", &shell.root->transform());
    canvas.AddComponent<Canvas>();
    shell.canvas = &canvas.transform();
    ImageWidget("Background", canvas.transform(), {1080, 1920}, {0, 0}, "Sprite/UI/Dressing/Background").raycastTarget =
        false;
    shell.panel = &StretchedWidget("DressingPanel", shell.canvas);
    shell.panel->SetActive(false);
    return shell;
}

// Expects a shell from BuildDressingRoomShell and components already attached to it. The
// itemTemplate is one of the names registered by RegisterClothItemTemplates; listAsset names the
// text asset that the creator reads its clothes from.
void BuildDressingRoomPanel(const DressingRoomShell& shell, DressingPanelBase& panel, ClothItemCreator& creator,
                            DressingRoomSceneManager& manager, const std::string& listAsset, const char* itemTemplate,
                            const std::string& bgm) {
    Transform& panelT = shell.panel->transform();
    panel.describe = &Label("Describe", panelT, {960, 80}, {0, 90}, 36);
    panel.bubbleCoinMoneyText = &Label("Bonus", panelT, {960, 80}, {0, 10}, 44);
    panel.backBtn = &PictureWidget("BackBtn", &panelT, {130, 130}, {440, 860}, "Sprite/UI/Dressing/BtnBack", true);
    BuildList(panelT, panel, creator);
    BuildItemEffect(panelT, panel);
    auto& smoke = SizedWidget("Smoke", &panelT, {400, 400}, {0, 480});
    auto& smokeAni = smoke.AddComponent<Animator>();
    smokeAni.SetController(SmokeAnimation());
    panel.smokeAni = &smokeAni;

    // The panel, creator and manager are linked here in one go. The manager receives the panel's
    // game object, while the creator receives the panel component.
    creator.dressingPanel = &panel;
    creator.json = Resources::Load<TextAsset>(listAsset);
    creator.itemTemplate = Resources::Load<Prefab>(itemTemplate);
    BuildMoney(*shell.canvas, manager);
    manager.dressingPanel = shell.panel;
    manager.creator = &creator;
    manager.bgm = Resources::Load<AudioClip>(bgm);
}

// Layers are numbered in the order they are added, so the callback's position matters. With one
// layer added by the callback, Base Layer is 0, the callback's layer 1 and Change 2; with an empty
// callback Change becomes 1.
std::shared_ptr<AnimatorController> DressingPanelAnimation(const char* name,
                                                           const std::function<void(AnimatorController&)>& between) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddLayer("Base Layer").AddState("Idle", 1, true);
    if (between) {
        between(*controller);
    }
    auto& change = controller->AddLayer("Change");
    change.AddState("Idle", 1, true);
    change.AddState(DressingPanelBase::ChangeClothState, ChangeSeconds).SetNext("Idle");
    change.defaultState = "Idle";
    return controller;
}

// The body is created after the stage and returned, so that the caller can set its sprite. Neither
// picture takes touches, which leaves them to the controls.
Image& BuildStage(Transform& panel, const char* bodyName, Vector2 bodySize) {
    ImageWidget("Stage", panel, {700, 700}, {0, 480}, "Sprite/UI/Dressing/Stage").raycastTarget = false;
    Image& body = ImageWidget(bodyName, panel, bodySize, {0, 460}, "");
    body.raycastTarget = false;
    return body;
}

// Only creates the picture at the place common to both rooms; the caller stores it in its own
// panel's field.
Image& OtherRoomButton(Transform& panel, const char* name, const char* sprite) {
    return PictureWidget(name, &panel, {160, 160}, {400, 560}, sprite, true);
}

// Ties each template name to the builder for its item type. It has to run before a room is built,
// because BuildDressingRoomPanel loads its card template by that name.
void RegisterClothItemTemplates() {
    Resources::RegisterWidgetTemplate(CatClothItemTemplate, BuildClothItem<CatClothItem>);
    Resources::RegisterWidgetTemplate(PimoClothItemTemplate, BuildClothItem<PimoClothItem>);
}

} // namespace content
