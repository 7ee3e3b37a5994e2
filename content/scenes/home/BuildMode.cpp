#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "content/templates/home/HomeTemplates.h"
#include "core/data/TableManager.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/buildmode/BuildModeEffectIconGroup.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/BuildModeUI.h"
#include "home/buildmode/BuildModeUICell.h"
#include "home/buildmode/BuildingEffectSprites.h"
#include "home/buildmode/EditableCharacter_Pimo.h"
#include "home/buildmode/EditableObjectUI.h"
#include "home/temple/GodController.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "home/temple/TempleManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/media/AudioClip.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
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

// The build area: the temple's yard in front of the steps.
constexpr Vector3 AreaMin{-4.8f, -8.4f, 0};
// Together with the minimum this spans 9.6 by 7.2 units.
constexpr Vector3 AreaMax{4.8f, -1.2f, 0};
// The centre of the area: x (-4.8 + 4.8) / 2 = 0 and y (-8.4 - 1.2) / 2 = -4.8. Move it along when
// the corners change.
constexpr Vector3 GridAt{0, -4.8f, 0};
constexpr Vector2 DoubleSize{1.0f, 1.3f};
constexpr int BuildModeOrder = 20;
constexpr float CellWidth = 180;
constexpr float BarHeight = 220;

// Adds a child node that draws one sprite. The order decides what covers what within a sorting
// layer: higher numbers are drawn later, on top.
SpriteRenderer& Picture(const std::string& name, Transform& parent, const std::string& sprite, int order = 0) {
    auto& node = GameObject::Create(name, &parent);
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

void EnsureLayers() {
    for (const char* layer : {EditableObject::StandLayer, EditableObject::MovingLayer}) {
        // Looking the layer up first keeps a repeated build from adding the same name twice.
        if (!SortingLayer::Find(layer)) {
            SortingLayer::Add(layer);
        }
    }
}

void BuildDouble(Transform& scene, HomeManager& hub, BuildModeManager& manager) {
    auto& node = GameObject::Create("FakePimo", &scene);
    auto& fake = node.AddComponent<EditableCharacter_Pimo>();
    auto& box = node.AddComponent<BoxCollider2D>();
    box.size = DoubleSize;
    // Raised by half its height, 0.65, so the box reaches from the node's origin at y 0 up to 1.3
    // and the node's position is where the double's base stands.
    box.offset = {0, DoubleSize.y / 2};
    // The collider starts switched off, so it takes no presses until something enables it.
    box.SetEnabled(false);
    fake.myCollider = &box;
    auto& render = Picture("Stand", node.transform(), "Sprite/Pimo/Stand_L_00", 10);
    // The double starts unseen: the material's fade and the sprite's own alpha are both zero here,
    // and the shadow below gets the same treatment through its shadow colour and alpha. Whatever
    // shows the double has to raise both.
    render.material().SetFloat(EditableCharacter_Pimo::SpriteFade, 0);
    render.color.a = 0;
    render.material().SetColor(EditableCharacter_Pimo::OutlineColor, EditableObject::NormalColor);
    auto& shadow = Picture("Shadow", node.transform(), "Sprite/Pimo/Shadow", 9);
    shadow.material().SetColor(EditableCharacter_Pimo::ShadowColor, {0, 0, 0, 0});
    shadow.color.a = 0;
    fake.render = &render;
    fake.shadow = &shadow;
    // Takes the hub's reference as it is at this moment, so the bunny must be built before build
    // mode.
    fake.pimo = hub.pimoBehaviour;
    if (TableManager::HasInstance()) {
        // The outer loop runs over the sides, so the list holds every left picture and then every
        // right one. With n clothes, cloth i is at index i facing left and n + i facing right;
        // with three clothes, the right picture of cloth 1 is at index 4. Swapping the loops would
        // change that indexing. Without a table manager the list stays empty.
        for (const char* side : {"L", "R"}) {
            for (const auto& cloth : TableManager::PimoClothes()) {
                fake.standSprite.push_back(
                    Resources::Load<Sprite>(std::string("Sprite/Pimo/Stand_") + side + "_" + cloth.ID()));
            }
        }
    }
    fake.ground = &node.transform();
    manager.fakePimo = &fake;
}

void BuildWorld(Transform& scene, HomeManager& hub, BuildModeManager& manager) {
    auto& area = GameObject::Create("BuildArea", &scene);
    auto& box = area.AddComponent<Zentrok::RandomPosInBox>();
    // The corners are given as child nodes rather than numbers. Their local positions are relative
    // to the area node, so moving that node moves the whole box.
    auto& min = GameObject::Create("Min", &area.transform());
    min.transform().localPosition = AreaMin;
    auto& max = GameObject::Create("Max", &area.transform());
    max.transform().localPosition = AreaMax;
    box.min = &min.transform();
    box.max = &max.transform();
    manager.buildArea = &box;

    // Order -30 puts the grid behind the double's pictures, at 9 and 10, when they share a layer.
    auto& grid = Picture("Grid", scene, "Sprite/BuildMode/Grid", -30);
    grid.transform().localPosition = GridAt;
    // Tiled drawing repeats the sprite over the given size instead of stretching it. The grid
    // starts with height 0 and alpha 0, so it shows nothing until both are raised.
    grid.drawMode = SpriteDrawMode::Tiled;
    grid.size = {BuildModeManager::GridWidth, 0};
    grid.color = {1, 1, 1, 0};
    manager.gridRender = &grid;
    BuildDouble(scene, hub, manager);
}

// Creates the empty parts of one bar cell and stores them on its BuildModeUICell. It has no index
// and sets no building data; that comes later through the list's onCell callback. Sprites are left
// blank for the same reason.
void BuildCell(GameObject& cell) {
    auto& ui = cell.AddComponent<BuildModeUICell>();
    auto* rect = cell.transformAs<RectTransform>();
    // 180 by 200: the width must agree with the list's cellExtent and the height with the
    // viewport, which BuildBar also sizes as BarHeight - 20.
    rect->sizeDelta = {CellWidth, BarHeight - 20};
    auto& icon = ImageWidget("Icon", cell.transform(), {150, 150}, {0, 10}, "");
    ui.buildingIcon = &icon;
    auto& amount = SizedWidget("Amount", &cell.transform(), {80, 50}, {55, -70}).AddComponent<Text>();
    amount.raycastTarget = false;
    ui.amount = &amount;
    auto& effects = SizedWidget("Effect", &cell.transform(), {150, 50}, {0, 70});
    ui.effectGroup = &effects.AddComponent<CanvasGroup>();
    ui.effectIcon = &ImageWidget("EffectIcon", effects.transform(), {50, 50}, {-50, 0}, "");
    ui.signed_ = &ImageWidget("Signed", effects.transform(), {40, 40}, {0, 0}, "");
    ui.num = &ImageWidget("Num", effects.transform(), {50, 50}, {50, 0}, "");
    for (const auto& image : {ui.effectIcon, ui.signed_, ui.num}) {
        // These pictures ignore the pointer, so they do not get in the way of presses and drags
        // meant for the cell or the strip.
        image->raycastTarget = false;
    }
}

void BuildBar(Transform& panel, BuildModeUI& ui) {
    // The position given here is the bar's centre on a panel 1920 high: the bottom edge is at
    // -960, plus the rest height, plus half of the bar's 220. The lines below restate it relative
    // to the bottom edge.
    auto& bar = SizedWidget("Bar", &panel, {1080, BarHeight}, {0, -960 + BuildModeUI::BarRestY + BarHeight / 2});
    // Equal minimum and maximum anchors at the bottom centre keep the bar's size fixed and tie it
    // to the panel's lower edge on screens of other heights.
    bar.transformAs<RectTransform>()->anchorMin = {0.5f, 0};
    bar.transformAs<RectTransform>()->anchorMax = {0.5f, 0};
    bar.transformAs<RectTransform>()->pivot = {0.5f, 0};
    // Set after the anchors and the pivot, because the anchored position is measured from them.
    // With the pivot at the bottom, BarRestY is the distance from the panel's lower edge to the
    // bar's.
    bar.transformAs<RectTransform>()->SetAnchoredPosition({0, BuildModeUI::BarRestY});
    ui.buildingBar = &bar.AddComponent<CanvasGroup>();
    bar.AddComponent<Image>().sprite = Resources::Load<Sprite>("Sprite/BuildMode/Bar");

    auto& strip = SizedWidget("Viewport", &bar.transform(), {1040, BarHeight - 20}, {0, 0});
    ui.buildingBarViewPort = &strip.AddComponent<CanvasGroup>();
    // At one per cent alpha the strip is practically invisible, yet it has a graphic over its
    // whole area, gaps between cells included.
    strip.AddComponent<Image>().color = {1, 1, 1, 0.01f};
    strip.AddComponent<RectMask2D>();
    auto& scroll = strip.AddComponent<ScrollRect>();
    scroll.vertical = false;
    // Clamped with no inertia: the content stops at its ends and stands still as soon as a drag is
    // released.
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.inertia = false;
    auto& content = GameObject::CreateWith<RectTransform>("Content", &strip.transform());
    scroll.content = content.transformAs<RectTransform>();
    scroll.viewport = strip.transformAs<RectTransform>();
    auto& list = strip.AddComponent<RecyclingList>();
    list.cellExtent = CellWidth;
    list.spacing = 10;
    list.padding = 10;
    // The list works with two callbacks: this one furnishes a cell object, and onCell tells a
    // furnished cell which index to show. Data for a particular index belongs in the second, since
    // a recycled cell changes its index.
    list.cellBuilder = [](GameObject& cell) { BuildCell(cell); };
    list.onCell = [](GameObject& cell, int index) {
        if (auto* item = cell.GetComponent<BuildModeUICell>()) {
            item->onUpdateItem(index);
        }
    };
    ui.buildBarScroll = &scroll;
    ui.dynamicScrollView = &list;
}

// Wraps the button's picture in a holder with its own CanvasGroup, so each button can be faded or
// blocked apart from the others. The group goes back through the last parameter and the picture
// itself is the return value.
Graphic& Button(const char* name, Transform& panel, Vector2 at, const char* sprite, Ref<CanvasGroup>& group) {
    auto& holder = SizedWidget(std::string(name) + "Group", &panel, {150, 150}, at);
    group = &holder.AddComponent<CanvasGroup>();
    return ImageWidget(name, holder.transform(), {150, 150}, {0, 0}, sprite);
}

void BuildEditPanel(Transform& panel, BuildModeUI& ui) {
    auto& edit = SizedWidget("EditPanel", &panel, {420, 130}, {0, 0});
    auto& editUI = edit.AddComponent<EditableObjectUI>();
    auto& group = edit.AddComponent<CanvasGroup>();
    // Hidden through the group instead of being deactivated: the object stays active but is
    // transparent, takes no input and lets the pointer reach what lies beneath.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    editUI.canvasGroup = &group;
    // The three buttons stand at x -140, 0 and 140. At 120 wide they leave 20 between them and
    // take up 400 of the panel's 420.
    editUI.destoryBtn =
        &ImageWidget("DestoryBtn", edit.transform(), {120, 120}, {-140, 0}, "Sprite/BuildMode/BtnStore");
    editUI.mirrorBtn = &ImageWidget("MirrorBtn", edit.transform(), {120, 120}, {0, 0}, "Sprite/BuildMode/BtnMirror");
    editUI.doneBtn = &ImageWidget("DoneBtn", edit.transform(), {120, 120}, {140, 0}, "Sprite/BuildMode/BtnDone");
    ui.editUI = &editUI;
}

void BuildEffectIcons(Transform& canvas, HomeManager& hub) {
    auto& sprites = GameObject::Create("BuildingEffectSprites", &canvas).AddComponent<BuildingEffectSprites>();
    // Loaded at once, so the sprites have been requested before the hub hands this object to
    // others.
    sprites.Load();
    hub.buildingEffectSprites = &sprites;

    auto& holder = SizedWidget("EffectIconGroup", &canvas, {200, 500}, {-420, 520});
    auto& group = holder.AddComponent<BuildModeEffectIconGroup>();
    group.iconTemplate = Resources::Load<Prefab>(EffectIconTemplate);
    for (int column = 0; column < 2; ++column) {
        // The columns come out at x -45 and 45; being 80 wide, they are 10 apart. Their order in
        // verticalGroup is left, then right.
        group.verticalGroup.emplace_back(
            &SizedWidget("Column" + std::to_string(column), &holder.transform(), {80, 500}, {column * 90.0f - 45, 0})
                 .transform());
    }
}

} // namespace

void BuildBuildMode(Transform& root) {
    // The layers are registered before the objects of build mode are created, so a lookup by name
    // can find them from the start.
    EnsureLayers();
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    auto& managerObject = GameObject::Create("BuildModeManager", &root);
    auto& manager = managerObject.AddComponent<BuildModeManager>();
    manager.buildingTemplate = Resources::Load<Prefab>(BuildingTemplate);
    auto& sounds = managerObject.AddComponent<Zentrok::SimpleAudioPlayer>();
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/building_pop"), Resources::Load<AudioClip>("Audio/SE/button")};
    manager.simpleAudioPlayer = &sounds;
    // Walks over the addresses of the manager's material fields and gives each a Material of its
    // own. They share a name but not an instance, so setting a value on one leaves the other five
    // alone.
    for (auto* material : {&manager.believerOutline, &manager.pimoOultine, &manager.pimoOultine_Stand,
                           &manager.godLightEffectMat, &manager.defaultUIMat, &manager.spriteDefault}) {
        *material = std::make_shared<Material>("BuildModeFaded");
    }
    // The three outline materials get this value set to 1; the remaining three keep what the
    // material starts with.
    manager.believerOutline->SetFloat(BuildModeManager::outlineColor, 1);
    manager.pimoOultine->SetFloat(BuildModeManager::outlineColor, 1);
    manager.pimoOultine_Stand->SetFloat(BuildModeManager::outlineColor, 1);
    hub.buildModeManager = &manager;
    Transform& scene = *hub.sceneTrans;
    // The temple and the god are looked up by node name under the scene transform and used
    // straight away, so both nodes must exist under exactly these names.
    manager.templeManager = scene.Find("Temple")->gameObject().GetComponent<TempleManager>();
    manager.godController = scene.Find("God")->gameObject().GetComponent<GodController>();
    BuildWorld(scene, hub, manager);

    Transform& canvas = *hub.uiTrans;
    auto& panel = StretchedWidget("BuildModeUI", &canvas);
    auto& panelCanvas = panel.AddComponent<Canvas>();
    // With its own sorting the panel is ordered by the number 20 and not by its place under the
    // canvas.
    panelCanvas.overrideSorting = true;
    panelCanvas.sortingOrder = BuildModeOrder;
    auto& ui = panel.AddComponent<BuildModeUI>();
    BuildBar(panel.transform(), ui);
    ui.endEditModeBtn =
        &Button("EndEditModeBtn", panel.transform(), {440, -620}, "Sprite/BuildMode/BtnEnd", ui.endEditModeGroup);
    ui.clearAllBtn =
        &Button("ClearAllBtn", panel.transform(), {-440, -620}, "Sprite/BuildMode/BtnClear", ui.clearAllGroup);
    ui.changeTempleBtn =
        &Button("ChangeTempleBtn", panel.transform(), {-440, -440}, "Sprite/BuildMode/BtnTemple", ui.changeTempleGroup);
    BuildEditPanel(panel.transform(), ui);
    // Switched off after the bar, the buttons and the edit panel are wired, so the first
    // activation finds all these references filled in.
    panel.SetActive(false);
    hub.buildModeUI = &ui;
    // Unlike the hub's optional links in the shop and the book, the home interface manager is
    // required here.
    hub.homeUIManager->buildModeUIManager = &ui;
    BuildEffectIcons(canvas, hub);
}

} // namespace content
