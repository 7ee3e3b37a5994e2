/*
 * Builds the building shop panel: a marquee, a vertical list of rows, an information bubble and a
 * back button. Rows are made on demand by the recycling list, and each row holds several slots
 * with a locked face, a normal face, a cover for new items and a white flash layer. When the list
 * gives a row an index, the row is renamed to it and receives the shop's sorted building data. Two
 * small animator controllers time the panel's opening and the bubble's closing through events. The
 * panel stays active but is hidden through its canvas group.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "content/templates/home/HomeTemplates.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/LoopObject.h"
#include "home/buildmode/BuildingContent.h"
#include "home/buildmode/BuildingShopItem.h"
#include "home/buildmode/BuildingShopItemGroup.h"
#include "home/buildmode/BuildingShopItem_Lock.h"
#include "home/buildmode/BuildingShopItem_New.h"
#include "home/buildmode/BuildingShopItem_Normal.h"
#include "home/buildmode/BuildingShopMarqueeController.h"
#include "home/buildmode/BuildingShopUI.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

namespace content {

namespace {

// Above the HUD, below the money counter when it is put on top.
constexpr int ShopOrder = 5;
constexpr float RowHeight = 420;
// Three slots with the gaps of 30 used in BuildSlot take 3 * 300 + 2 * 30 = 960, which fits in the
// row's width of 1000.
constexpr float SlotWidth = 300;
constexpr double OpenLength = 0.4;
constexpr double BubbleCloseLength = 0.2;
constexpr float MarqueeSpeed = -80;

Text& Label(const std::string& name, Transform& parent, Vector2 size, Vector2 at, int fontSize) {
    auto& text = SizedWidget(name, &parent, size, at).AddComponent<Text>();
    text.fontSize = fontSize;
    // Labels ignore the pointer, so the price text lying over the buy button does not catch the
    // press.
    text.raycastTarget = false;
    return text;
}

std::shared_ptr<AnimatorController> PanelController() {
    auto controller = std::make_shared<AnimatorController>("BuildingShop");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", 1, true);
    // The event sits at the state's last moment, 0.4 s in, so the cells begin their entrance once
    // the panel itself has opened.
    layer.AddState(BuildingShopUI::OpenState, OpenLength).AddEvent(OpenLength, BuildingShopUI::OpenCellsEvent);
    layer.defaultState = "Idle";
    controller->Validate();
    return controller;
}

// Open is the default state, so the bubble has no separate opening animation. Closing is a state
// to be played by name; it lasts 0.2 s and ends with the disable event. No transition is set
// between the two.
std::shared_ptr<AnimatorController> BubbleController() {
    auto controller = std::make_shared<AnimatorController>("BuildingContent");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Open", 1, true);
    layer.AddState(BuildingContent::CloseState, BubbleCloseLength)
        .AddEvent(BubbleCloseLength, BuildingContent::DisableEvent);
    layer.defaultState = "Open";
    controller->Validate();
    return controller;
}

void BuildNormalFace(Transform& slot, BuildingShopItem& item) {
    auto& face = SizedWidget("Normal", &slot, {SlotWidth - 20, RowHeight - 20}, {0, 0});
    // The face is 280 by 400, which leaves a border of 10 inside the 300 by 420 slot on each side.
    face.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/BuildMode/ShopSlot");
    auto& normal = face.AddComponent<BuildingShopItem_Normal>();
    normal.purchaseEffect = Resources::Load<Prefab>(PurchaseEffectTemplate);
    normal.buildingName = &Label("Name", face.transform(), {260, 50}, {0, 170}, 34);
    normal.info = &Label("Info", face.transform(), {260, 40}, {0, 125}, 24);
    auto& icon = ImageWidget("Icon", face.transform(), {150, 150}, {0, 30}, "");
    icon.raycastTarget = false;
    normal.buildingIcon = &icon;
    normal.amountText = &Label("Amount", face.transform(), {120, 40}, {80, -60}, 26);
    // The three effect pictures go into a small group of their own, spaced at -45, 0 and 45, so
    // they can be moved together by shifting this node.
    auto& effects = SizedWidget("Effect", &face.transform(), {150, 40}, {-60, -60});
    normal.effectIcon = &ImageWidget("EffectIcon", effects.transform(), {40, 40}, {-45, 0}, "");
    normal.signed_ = &ImageWidget("Signed", effects.transform(), {30, 30}, {0, 0}, "");
    normal.num = &ImageWidget("Num", effects.transform(), {40, 40}, {45, 0}, "");
    for (const auto& image : {normal.effectIcon, normal.signed_, normal.num}) {
        image->raycastTarget = false;
    }
    // This group and the UpToMax picture below occupy the same spot at y -140. They are
    // alternatives: the buy group starts active, the other one inactive, and showing both would
    // make them overlap.
    auto& canBuy = SizedWidget("CanBuy", &face.transform(), {260, 100}, {0, -140});
    normal.canBuyGroup = &canBuy;
    auto& buy = ImageWidget("BuyBtn", canBuy.transform(), {220, 90}, {0, 0}, "Sprite/BuildMode/BtnBuy");
    // The same image serves as the press target and as the picture to swap, so changing its sprite
    // alters the look of the button without touching what is pressed.
    normal.buyBtn = &buy;
    normal.buyBtnSprite = &buy;
    // The order matters to code that picks by index: 0 is the normal button, 1 is the grey one.
    normal.buyBtnSprites = {Resources::Load<Sprite>("Sprite/BuildMode/BtnBuy"),
                            Resources::Load<Sprite>("Sprite/BuildMode/BtnBuyGrey")};
    normal.priceText = &Label("Price", buy.transform(), {200, 60}, {0, 0}, 34);
    auto& max = ImageWidget("UpToMax", face.transform(), {220, 90}, {0, -140}, "Sprite/BuildMode/UpToMax");
    max.raycastTarget = false;
    max.gameObject().SetActive(false);
    normal.upToMax = &max.gameObject();
    auto& sound = face.AddComponent<Zentrok::SimpleAudioPlayer>();
    sound.clips = {Resources::Load<AudioClip>("Audio/SE/building_buy")};
    normal.simpleAudioPlayer = &sound;
    item.normalItem = &normal;
}

void BuildSlot(Transform& row, BuildingShopItemGroup& group, int index) {
    auto& slot = SizedWidget("Slot" + std::to_string(index), &row, {SlotWidth, RowHeight},
                             {(static_cast<float>(index) - 1) * (SlotWidth + 30), BuildingShopItem::endY});
    // The entrance ends at y -154: the anchor sits 154 pixels above the row's middle, so a slot at rest is
    // centred in its row.
    const float anchorY = 0.5f - BuildingShopItem::endY / RowHeight;
    // With endY at -154 the fraction is 0.5 + 154 / 420, about 0.867 of the row's height. Minimum
    // and maximum are equal, so the slot keeps its own size instead of stretching with the row.
    slot.transformAs<RectTransform>()->anchorMin = {0.5f, anchorY};
    slot.transformAs<RectTransform>()->anchorMax = {0.5f, anchorY};
    // The position is given again because it is measured from the anchor, which has just moved.
    // Slots 0, 1 and 2 get x -330, 0 and 330.
    slot.transformAs<RectTransform>()->SetAnchoredPosition(
        {(static_cast<float>(index) - 1) * (SlotWidth + 30), BuildingShopItem::endY});
    auto& item = slot.AddComponent<BuildingShopItem>();
    // The layers are created from back to front: lock face, normal face, new cover, white flash.
    // As siblings they follow that order, so the cover lies over the faces and the flash over
    // everything else in the slot.
    auto& lock = SizedWidget("Lock", &slot.transform(), {SlotWidth - 20, RowHeight - 20}, {0, 0});
    lock.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/BuildMode/ShopLock");
    auto& lockFace = lock.AddComponent<BuildingShopItem_Lock>();
    lockFace.lockDescription = &Label("LockText", lock.transform(), {260, 120}, {0, -60}, 28);
    item.lockItem = &lockFace;
    BuildNormalFace(slot.transform(), item);
    auto& cover =
        ImageWidget("New", slot.transform(), {SlotWidth - 20, RowHeight - 20}, {0, 0}, "Sprite/BuildMode/ShopNew");
    item.newItem = &cover.gameObject().AddComponent<BuildingShopItem_New>();
    auto& white = ImageWidget("White", slot.transform(), {SlotWidth - 20, RowHeight - 20}, {0, 0}, "");
    // Starts fully transparent and ignores the pointer, so it neither shows nor blocks the faces
    // beneath it until its alpha is raised.
    white.color = {1, 1, 1, 0};
    white.raycastTarget = false;
    item.white = &white;
    item.newItemSmoke = Resources::Load<Prefab>(SmokeTemplate);
    auto& sound = slot.AddComponent<Zentrok::SimpleAudioPlayer>();
    sound.clips = {Resources::Load<AudioClip>("Audio/SE/building_new")};
    item.simpleAudioPlayer = &sound;
    // Appended in index order, so the position in itemGroup is also the slot's column.
    group.itemGroup.emplace_back(&item);
}

// Furnishes a row object supplied by the list. It knows no index, so the slots stay generic until
// onUpdateItem tells the group what to show.
void BuildRow(GameObject& row) {
    row.transformAs<RectTransform>()->sizeDelta = {1000, RowHeight};
    auto& group = row.AddComponent<BuildingShopItemGroup>();
    for (int i = 0; i < BuildingShopItemGroup::SlotsPerRow; ++i) {
        BuildSlot(row.transform(), group, i);
    }
}

void BuildList(Transform& panel, BuildingShopUI& shop) {
    auto& view = SizedWidget("List", &panel, {1000, 1300}, {0, -120});
    // A nearly invisible graphic covering the whole view, including the 20 units between rows
    // where no slot lies.
    view.AddComponent<Image>().color = {1, 1, 1, 0.01f};
    auto& group = view.AddComponent<CanvasGroup>();
    shop.contentCanvasGroup = &group;
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.inertia = false;
    auto& content = GameObject::CreateWith<RectTransform>("Content", &view.transform());
    scroll.content = content.transformAs<RectTransform>();
    scroll.viewport = view.transformAs<RectTransform>();
    auto& list = view.AddComponent<RecyclingList>();
    // Has to match the height BuildRow gives a row, otherwise rows would overlap or drift apart.
    // With the spacing, rows follow each other every 440 units.
    list.cellExtent = RowHeight;
    list.spacing = 20;
    list.cellBuilder = [](GameObject& row) { BuildRow(row); };
    // Rows go by the index they show, so the entrance finds the first three by name.
    list.onCell = [shopRef = Ref<BuildingShopUI>(&shop)](GameObject& row, int index) {
        row.name = std::to_string(index);
        // Static, so the empty vector is made once and shared by later calls instead of being
        // built for each row.
        static const std::vector<const BuildingData*> noRows;
        if (auto* rowGroup = row.GetComponent<BuildingShopItemGroup>()) {
            // The reference is tested on each call, because the callback is kept by the list and
            // runs long after this function has returned. If the shop is gone, the row is updated
            // with an empty list.
            rowGroup->onUpdateItem(index, shopRef ? shopRef->SortByProgressBuildingData() : noRows);
        }
    };
    shop.scroll = &scroll;
    shop.list = &list;
    shop.content = &content.transform();
}

void BuildBubble(Transform& panel, BuildingShopUI& shop) {
    auto& bubble = SizedWidget("BuildingContent", &panel, {700, 200}, {0, -157});
    bubble.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/BuildMode/Bubble");
    // The bubble's background lets the pointer through, so the slots under it can still be
    // pressed.
    bubble.GetComponent<Image>()->raycastTarget = false;
    auto& content = bubble.AddComponent<BuildingContent>();
    content.myRect = bubble.transformAs<RectTransform>();
    content.arrowTrans =
        &ImageWidget("Arrow", bubble.transform(), {40, 40}, {0, -110}, "Sprite/BuildMode/Arrow").transform();
    content.contentText = &Label("Text", bubble.transform(), {660, 170}, {0, 0}, 28);
    auto& animator = bubble.AddComponent<Animator>();
    animator.SetController(BubbleController());
    content.anim = &animator;
    // Deactivated last, after the animator and the text are in place. The close state's disable
    // event is what ends a showing.
    bubble.SetActive(false);
    shop.buildingContent = &content;
}

void BuildMarquee(Transform& panel) {
    auto& strip = SizedWidget("Marquee", &panel, {1000, 60}, {0, 640});
    strip.AddComponent<Image>().color = {0, 0, 0, 0.3f};
    // The loop component sits on this holder and not on the strip, so the texts can move while the
    // dark background stays put. The holder has no width of its own; each label brings its 2000.
    auto& texts = SizedWidget("Texts", &strip.transform(), {0, 60}, {0, 0});
    auto& loop = texts.AddComponent<Zentrok::LoopObject>();
    loop.speed = MarqueeSpeed;
    auto& marquee = strip.AddComponent<BuildingShopMarqueeController>();
    for (int i = 0; i < 2; ++i) {
        // Both tips start at the same point; no offset between them is set here.
        marquee.marqueeText.emplace_back(&Label("Tip" + std::to_string(i), texts.transform(), {2000, 60}, {0, 0}, 30));
    }
    marquee.loopObj = &loop;
}

} // namespace

void BuildBuildingShop(Transform& root) {
    // Expects a HomeManager on the root with uiTrans already set.
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    auto& panel = StretchedWidget("BuildingShopUI", &*hub.uiTrans);
    auto& canvas = panel.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = ShopOrder;
    auto& group = panel.AddComponent<CanvasGroup>();
    // Transparent and closed to input from the start, yet active, so the components on the panel
    // can run while the shop is hidden. Opening it means restoring all three values.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    panel.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/BuildMode/ShopFrame");
    auto& shop = panel.AddComponent<BuildingShopUI>();
    shop.canvasGroup = &group;
    auto& animator = panel.AddComponent<Animator>();
    animator.SetController(PanelController());
    shop.ani = &animator;
    BuildMarquee(panel.transform());
    BuildList(panel.transform(), shop);
    // Comes after the list, so the bubble is a later sibling and is drawn over the rows.
    BuildBubble(panel.transform(), shop);
    shop.backBtn = &ImageWidget("BackBtn", panel.transform(), {130, 130}, {420, 800}, "Sprite/BuildMode/BtnBack");
    hub.buildingShopUI = &shop;
    // The manager may be absent at this point; the shop is then reachable through the hub.
    if (hub.homeUIManager) {
        hub.homeUIManager->buildingShopUI = &shop;
    }
}

} // namespace content
