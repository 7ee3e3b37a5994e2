/*
 * Builds the world part of the home scene: temple, god, cat, the arrival animation and the area
 * that drags the camera. Picture and OneClip make the sprites and single-state animators the
 * builders share. BuildTemple returns the god because BuildArrival needs it, so the temple comes
 * first. Some renderers are made without a sprite, leaving a slot whose picture is set later
 * through the stored reference.
 */
#include "content/scenes/home/HomeScenes.h"

#include "core/data/TableManager.h"
#include "framework/objects/InactiveSelf.h"
#include "framework/objects/OrderInLayerCompute.h"
#include "home/buildmode/EditableCharacter_Cat.h"
#include "home/temple/CatController.h"
#include "home/temple/DragSceneContorller.h"
#include "home/temple/EnterHomeAni.h"
#include "home/temple/GodController.h"
#include "home/temple/HomeManager.h"
#include "home/temple/TempleManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <string>

using namespace platform;

namespace content {

namespace {

constexpr Vector3 TempleAt{0, 2.2f, 0};
constexpr Vector3 StairAt{0, -1.05f, 0};
constexpr Vector3 GodAt{0, 3.3f, 0};
constexpr Vector2 GodPressSize{1.4f, 1.9f};
// The base of a small stack: temple -40, stair -39, chair -35, god's body -34, change effect -30,
// arrival glow -20. Keep the offsets in that order, or the god could vanish behind the temple.
constexpr int TempleOrder = -40;
// Taken from the manager's own constant, so the effect's clip and the manager's waiting time stay
// equal when either is tuned.
constexpr double TempleChangeLength = TempleManager::UnblockSeconds;

// Where the scene puts the cat until the player places it.
constexpr Vector3 CatStand{-2.6f, -1.8f, 0};
constexpr Vector2 CatSize{0.9f, 0.8f};
constexpr double CatIdleLength = 4;
// Halfway through the four-second idle loop.
constexpr double CatFlashAt = 2;

// The entry timeline outlasts the zoom (0.1 s + 0.67 s) a little, so the view settles before input returns.
constexpr double EntryLength = 1.2;

// The camera's drag range, shared with the sky's anchors.
constexpr const char* CamTop = "CamTop";
// Looked up by name under the scene in BuildArrival, so the anchors must already be there, with
// exactly these names.
constexpr const char* CamDown = "CamDown";
// Behind everything that takes a press, over the whole view.
constexpr int DragAreaOrder = -1000;

// An empty sprite name is allowed and loads nothing; the renderer still gets its place and order.
SpriteRenderer& Picture(const char* name, Transform& parent, Vector3 at, const std::string& sprite, int order) {
    auto& node = GameObject::Create(name, &parent);
    node.transform().localPosition = at;
    auto& renderer = node.AddComponent<SpriteRenderer>();
    if (!sprite.empty()) {
        renderer.sprite = Resources::Load<Sprite>(sprite);
    }
    renderer.sortingOrder = order;
    return renderer;
}

// One clip of `length` that calls `event` at its end (none when empty).
std::shared_ptr<AnimatorController> OneClip(const std::string& name, double length, bool loop, const std::string& event,
                                            double eventAt) {
    // The name serves both the controller and its only state. eventAt is in seconds from the
    // clip's start and may lie inside it, as with the cat's flash at 2 of 4 seconds.
    auto controller = std::make_shared<AnimatorController>(name);
    auto& state = controller->AddLayer("Base Layer").AddState(name, length, loop);
    if (!event.empty()) {
        state.AddEvent(eventAt, event);
    }
    controller->Validate();
    return controller;
}

// All three clips loop and none names a next state, so a change of clip has to be started from
// code.
std::shared_ptr<AnimatorController> GodClips() {
    auto controller = std::make_shared<AnimatorController>("God");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState(GodController::NormalClip, 2, true);
    layer.AddState("God_Idle_1", 3, true);
    layer.AddState("God_Idle_2", 2.5, true);
    layer.defaultState = GodController::NormalClip;
    controller->Validate();
    return controller;
}

void BuildTempleChangeEffect(TempleManager& temple, Transform& scene) {
    GameObject& effect =
        Picture("TempleChangeEffect", scene, TempleAt, "Sprite/Effect/TempleChange", TempleOrder + 10).gameObject();
    // Activating the object plays the clip once, and its last moment raises the event meant for
    // the InactiveSelf component added below. Clip length and event time are the same value, so
    // the effect is not cut short.
    effect.AddComponent<Animator>().SetController(
        OneClip("TempleChange", TempleChangeLength, false, Zentrok::InactiveSelf::InactiveEvent, TempleChangeLength));
    effect.AddComponent<Zentrok::InactiveSelf>();
    effect.SetActive(false);
    temple.templeChangeEffect = &effect;
}

// Two entries per cloth, in table order: the picture at 2n and its outline at 2n + 1. Code that
// indexes the list depends on both being added for each cloth. Without a table manager the list is
// empty.
std::vector<std::shared_ptr<Sprite>> CatClothPictures() {
    std::vector<std::shared_ptr<Sprite>> pictures;
    if (!TableManager::HasInstance()) {
        return pictures;
    }
    for (const auto& cloth : TableManager::CatClothes()) {
        pictures.push_back(Resources::Load<Sprite>("Sprite/Cat/Cloth_" + cloth.ID()));
        pictures.push_back(Resources::Load<Sprite>("Sprite/Cat/Cloth_" + cloth.ID() + "_Outline"));
    }
    return pictures;
}

} // namespace

GodController& BuildTemple(Transform& scene) {
    auto& temple = GameObject::Create("Temple", &scene).AddComponent<TempleManager>();
    temple.templeSpriteRenderer = &Picture("TempleSprite", temple.transform(), TempleAt, "", TempleOrder);
    temple.stairSpriteRenderer = &Picture("StairSprite", temple.transform(), StairAt, "", TempleOrder + 1);
    BuildTempleChangeEffect(temple, scene);

    auto& godObject = GameObject::Create("God", &scene);
    godObject.transform().localPosition = GodAt;
    auto& animator = godObject.AddComponent<Animator>();
    animator.SetController(GodClips());
    auto& press = godObject.AddComponent<BoxCollider2D>();
    press.size = GodPressSize;
    // The first child floats; the chair stays.
    auto& floating = GameObject::Create("Float", &godObject.transform());
    Picture("Body", floating.transform(), {0, 0.2f, 0}, "Sprite/God/Body", TempleOrder + 6);
    auto& god = godObject.AddComponent<GodController>();
    god.ani = &animator;
    // A child of the god and not of Float, at the god's own origin; its sprite comes later, from
    // chairSprites.
    god.chairSpriteRenderer = &Picture("Chair", godObject.transform(), {}, "", TempleOrder + 5);
    for (int chair = 0; chair < GodController::Chairs; ++chair) {
        // The position in the list is the chair's number, which is also part of the resource name.
        god.chairSprites.push_back(Resources::Load<Sprite>("Sprite/God/Chair_" + std::to_string(chair)));
    }
    return god;
}

void BuildHomeCat(Transform& scene) {
    auto& cat = GameObject::Create("Cat", &scene);
    cat.transform().localPosition = CatStand;
    auto& editable = cat.AddComponent<EditableCharacter_Cat>();
    auto& group = cat.AddComponent<SortingGroup>();
    editable.sortingGroup = &group;
    auto& box = cat.AddComponent<BoxCollider2D>();
    box.size = CatSize;
    // Raises the box by half its height, so it spans y 0 to 0.8 and the cat's origin lies at its
    // feet.
    box.offset = {0, CatSize.y / 2};
    editable.myCollider = &box;
    auto& controller = cat.AddComponent<CatController>();
    controller.ediableObj = &editable;
    cat.AddComponent<Animator>().SetController(
        OneClip("Cat_Idle", CatIdleLength, true, CatController::FlashEvent, CatFlashAt));

    Transform& t = cat.transform();
    const Vector3 body{0, CatSize.y / 2, 0};
    // Orders 4, 5 and 6 count only inside the cat's sorting group: outline, body, then flash
    // copies. The group as a whole is what gets sorted against the scene.
    controller.body = &Picture("Body", t, body, "Sprite/Cat/Cloth_00", 5);
    controller.bodyOutline = &Picture("Outline", t, body, "Sprite/Cat/Cloth_00_Outline", 4);
    controller.bodyOutline->material().SetColor(EditableCharacter_Cat::matColor, EditableObject::NormalColor);
    editable.outlines.push_back(controller.bodyOutline);
    // The flash copies are clear until the clip's flash: only their shared material shows it.
    auto flash = std::make_shared<Material>("CatFlash");
    for (const auto& source : {controller.body, controller.bodyOutline}) {
        SpriteRenderer& copy = Picture("Flash", t, body, "", 6);
        copy.color = Color{1, 1, 1, 0};
        // Both copies share one material, so a single change to it flashes body and outline
        // together.
        copy.sharedMaterial = flash;
        // sprite and colorSprite grow in step: entry i of one is the source for the copy at entry
        // i of the other. The copies start without a sprite of their own.
        controller.sprite.push_back(source);
        controller.colorSprite.emplace_back(&copy);
    }
    controller.allClothAndOutline = CatClothPictures();

    // Sits at the cat's origin, level with the feet, and is also the point given to the order
    // computation below.
    editable.ground = &GameObject::Create("Ground", &t).transform();
    auto& order = cat.AddComponent<Zentrok::OrderInLayerCompute>();
    order.type = Zentrok::OrderInLayerCompute::SortingGroup;
    order.sortingGroup = &group;
    order.groundPos = editable.ground;
}

void BuildArrival(Transform& root, Transform& scene, HomeManager& hub, GodController& god) {
    Camera& camera = *hub.uiCam;
    auto& entry = GameObject::Create("EnterHomeAni", &root);
    auto& group = GameObject::Create("EnterHomeAniGroup", &entry.transform());
    Picture("Glow", group.transform(), GodAt, "Sprite/Effect/EnterGlow", TempleOrder + 20);
    auto& ani = entry.AddComponent<EnterHomeAni>();
    entry.AddComponent<Animator>().SetController(
        OneClip("EnterHome", EntryLength, false, EnterHomeAni::EndEvent, EntryLength));
    ani.cam = &camera;
    ani.enterHomeAniGroup = &group;
    ani.god = &god;

    // The drag area rides on the camera, so it covers the view wherever the camera is.
    auto& area = GameObject::Create("DragArea", &camera.transform());
    // Cancels the camera's own z, so the area lies at z 0 of the camera's parent: a camera at z
    // -10 gives a local z of 10. This holds while the camera is neither rotated nor scaled.
    area.transform().localPosition = {0, 0, -camera.transform().localPosition.z};
    area.AddComponent<SpriteRenderer>().sortingOrder = DragAreaOrder;
    auto& box = area.AddComponent<BoxCollider2D>();
    // orthographicSize is half the view's height, hence the doubling: a size of 5 with an aspect
    // of 0.5 gives a box 5 wide and 10 high. It is computed once, so a later change of size or
    // aspect needs a new box.
    box.size = {2 * camera.orthographicSize * camera.aspect(), 2 * camera.orthographicSize};
    auto& drag = area.AddComponent<DragSceneContorller>();
    drag.draggedCam = &camera.transform();
    drag.cam = &camera;
    drag.topPos = scene.Find(CamTop);
    drag.downPos = scene.Find(CamDown);
    // Leaves only vertical dragging, between the two anchors above.
    drag.freezeX = true;
}

} // namespace content
