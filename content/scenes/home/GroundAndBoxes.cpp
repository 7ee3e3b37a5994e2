/*
 * Builds the world side of the home scene under a root that already carries the HomeManager:
 * camera, ground, temple, believers with their boxes, sky and click effects, and last the empty
 * canvas for the interface. Small helpers make a plain node, a picture or a box, and pointers that
 * other parts need go into the hub. Order matters: the effects read the hub's camera, and the HUD
 * and the panels later hang on the canvas set here.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/home/HomeTemplates.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/ClickEffectContorller.h"
#include "home/temple/GodLightEffectManager.h"
#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "home/temple/SpecialPos.h"
#include "home/temple/SpectialCreatureController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <string>

using namespace platform;

namespace content {

namespace {

// Scene values an editor sets on the ground.
constexpr float BelieverStagger = 0.2f;
constexpr float BunnyCallCooldown = 120;
constexpr float BunnyCallDuration = 30;

// The screen (1080 x 1920 pixels) shows 10.8 x 19.2 world units.
constexpr float CameraSize = 9.6f;
// Puts the camera in front of the z = 0 plane on which the scene stands. The cloud's camera
// anchors use the same depth, so they differ from the camera's starting place in height alone.
constexpr float CameraDepth = -10;

GameObject& Node(const char* name, Transform& parent, Vector3 at = {}) {
    GameObject& node = GameObject::Create(name, &parent);
    node.transform().localPosition = at;
    return node;
}

// A higher order draws in front. Here the cloud has -70, the sky creatures -60 and the ground -50,
// so what flies low passes behind the ground picture.
GameObject& Picture(const char* name, Transform& parent, Vector3 at, const char* sprite, int order) {
    GameObject& node = Node(name, parent, at);
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>(sprite);
    renderer.sortingOrder = order;
    return node;
}

// A box between two corner markers.
Zentrok::RandomPosInBox& Box(const char* name, Transform& parent, Vector3 min, Vector3 max) {
    GameObject& box = Node(name, parent);
    // The box node stays at its parent's origin, so the corners can be given in the parent's
    // coordinates.
    auto& area = box.AddComponent<Zentrok::RandomPosInBox>();
    area.min = &Node("Min", box.transform(), min).transform();
    area.max = &Node("Max", box.transform(), max).transform();
    return area;
}

// Must run before BuildEffects, which dereferences hub.uiCam for the cloud and the click effect.
void BuildCamera(Transform& root, HomeManager& hub) {
    GameObject& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.tag = Camera::MainCameraTag;
    cameraObject.transform().localPosition = {0, 0, CameraDepth};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = CameraSize;
    camera.backgroundColor = {0.55f, 0.75f, 0.93f, 1};
    hub.uiCam = &camera;
}

void BuildEffects(Transform& root, Transform& scene, Vector3 godSpot, HomeManager& hub) {
    GameObject& lights = Node("GodLightPool", scene, godSpot);
    auto& pool = lights.AddComponent<GodLightEffectManager>();
    pool.poolObjectPrefab = Resources::Load<Prefab>(GodLightTemplate);

    GameObject& sky = Node("SkyCreatures", scene);
    auto& creatures = sky.AddComponent<SpectialCreatureController>();
    // The view is 10.8 units wide, so its sides lie at -5.4 and 5.4. Anchors at -6.5 and 6.5 stand
    // 1.1 units outside it, which lets a creature enter and leave beyond the edge.
    creatures.downLeftTrans = &Node("DownLeft", sky.transform(), {-6.5f, 5.5f, 0}).transform();
    creatures.topRightTrans = &Node("TopRight", sky.transform(), {6.5f, 8.5f, 0}).transform();
    for (const char* name : {"Crow", "Dragon"}) {
        // The joined path is a temporary string that lives until the end of this whole statement,
        // so its c_str() stays valid while Picture loads the sprite.
        creatures.creatures.emplace_back(
            &Picture(name, sky.transform(), {6.5f, 7, 0}, (std::string("Sprite/Home/") + name).c_str(), -60));
    }
    creatures.creatureFlyTime = 8;

    // The cloud keeps between the sky's anchors as the camera moves over the ground.
    GameObject& cloud = Picture("Cloud", scene, {0, 6.5f, 0}, "Sprite/Home/Cloud", -70);
    auto& slide = cloud.AddComponent<SpecialPos>();
    slide.topPos = &Node("CloudTop", scene, {0, 7.5f, 0}).transform();
    slide.downPos = &Node("CloudDown", scene, {0, 5.5f, 0}).transform();
    slide.cam = &hub.uiCam->transform();
    // The camera starts at {0, 0, CameraDepth}, exactly on CamDown; CamTop lies 4 units higher.
    slide.topCamPos = &Node("CamTop", scene, {0, 4, CameraDepth}).transform();
    slide.downCamPos = &Node("CamDown", scene, {0, 0, CameraDepth}).transform();
    slide.curve = AnimationCurve::Linear(0, 0, 1, 1);

    // Hangs on the home root beside the scene node, so moving hub.sceneTrans does not carry it
    // along.
    GameObject& clicks = GameObject::Create("ClickEffect", &root);
    auto& press = clicks.AddComponent<ClickEffectContorller>();
    press.effectTemplate = Resources::Load<Prefab>(ClickEffectTemplate);
    press.cam = hub.uiCam;
}

} // namespace

// The hub must already sit on `homeRoot`. The temple comes early because the god it returns is
// needed by BuildArrival, which in turn has to follow BuildEffects for the sky's anchors.
void BuildGroundAndBoxes(Transform& homeRoot) {
    HomeManager& hub = *homeRoot.gameObject().GetComponent<HomeManager>();
    BuildCamera(homeRoot, hub);

    GameObject& scene = GameObject::Create("Scene", &homeRoot);
    hub.sceneTrans = &scene.transform();
    Transform& root = scene.transform();
    Picture("Ground", root, {0, -4.6f, 0}, "Sprite/Home/Ground", -50);
    GodController& god = BuildTemple(root);
    // Shared by the GodPos marker and the pool of god lights; both hang on the scene node, so the
    // lights sit exactly on the god's spot.
    const Vector3 godSpot{0, 0.3f, 0};
    GameObject& godPos = Node("GodPos", root, godSpot);
    hub.buildingsTrans = &Node("Buildings", root).transform();
    hub.charactersTrans = &Node("Characters", root).transform();

    GameObject& managerObject = Node("BelieverManager", root);
    auto& manager = managerObject.AddComponent<BelieverManager>();
    auto& spawner = managerObject.AddComponent<BelieverSpawner>();
    auto& waveSound = managerObject.AddComponent<Zentrok::SimpleAudioPlayer>();
    waveSound.clips = {Resources::Load<AudioClip>("Audio/SE/believer_wave")};
    manager.spawner = &spawner;
    manager.autoSuicidePos = &godPos.transform();
    manager.autoSpawnCD = BunnyCallCooldown;
    manager.autoSpawnDuration = BunnyCallDuration;
    manager.movePos = &Box("WalkBox", root, {-4.6f, -8.2f, 0}, {4.6f, -1.2f, 0});
    manager.CoinPos = &Box("CoinBox", root, {-0.6f, 0.4f, 0}, {0.6f, 1.2f, 0});
    // Slightly larger than the walk box on every side: x reaches 4.8 against 4.6, the bottom -8.6
    // against -8.2 and the top -1.0 against -1.2. A change to one box should keep the other in
    // mind.
    spawner.posGenerater = &Box("SpawnBox", root, {-4.8f, -8.6f, 0}, {4.8f, -1.0f, 0});
    spawner.simpleAudioPlayer = &waveSound;
    spawner.enableBelieverTimeGap = BelieverStagger;
    hub.believerManager = &manager;

    hub.hittingSchedule = &Node("HittingSchedule", root).AddComponent<HittingSchedule>();
    BuildBunny(root, hub);
    BuildHomeCat(root);
    BuildEffects(homeRoot, root, godSpot, hub);
    BuildArrival(homeRoot, root, hub, god);

    // Created with a RectTransform because widgets are laid out against their parent's rectangle.
    // BuildHud and BuildGodsCallPanel dereference hub.uiTrans, so this must be done before they
    // run.
    GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas", &homeRoot);
    canvas.AddComponent<Canvas>();
    hub.uiTrans = &canvas.transform();
}

} // namespace content
