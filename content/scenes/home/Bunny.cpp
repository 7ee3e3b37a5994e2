/*
 * Builds the bunny's node in the home scene, with its press box, animator, two sound players and
 * pictures, and stores its PimoBehaviour on the hub. Its animator controller comes from a small
 * clip table, laid out once for each facing side. Events placed on the clips tell the behaviour
 * when to take an after-image or start idling. The strike light, the back light and the smoke
 * start inactive; the smoke's own animation ends with an event that switches it off again. Code
 * that copies the bunny's reference from the hub, as build mode does, has to run after this.
 */
#include "content/scenes/home/HomeScenes.h"

#include "core/data/TableManager.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/InactiveSelf.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <string>

using namespace platform;

namespace content {

namespace {

// Where the scene puts the bunny until the player places it.
constexpr Vector3 BunnyStand{2.6f, -1.6f, 0};
constexpr int BunnyOrder = 10;
constexpr float ShakeHeight = 0.12f;
constexpr Vector2 PressSize{1.0f, 1.3f};
// Half of the box's height, so the press area begins at the bunny's origin and reaches up to 1.3.
constexpr Vector2 PressOffset{0, 0.65f};
constexpr double SmokeLength = 0.5;

struct BunnyClip {
    const char* name;
    double length;
    bool loop;
    // When the after-image is taken; negative: never.
    double afterImage;
};

// Times are in seconds. The after-image moment has to lie within the clip: Atk, for example, takes
// it at 0.3 of its 1.1 s.
constexpr BunnyClip Clips[] = {
    {"Idle", 1.2, true, -1},
    {"Dance", 0.8, true, -1},
    {"Disappear", 0.25, false, -1},
    {"Appear", 0.25, false, -1},
    {"Atk", 1.1, false, 0.3},
    {"QuickAtkUp", 0.45, false, 0.05},
    {"QuickAtkDown", 0.45, false, 0.05},
};

// Makes one state per clip and side, seven clips times two sides, so fourteen in all. A state's
// name is the clip's name followed by the side's suffix, and callers must put it together the same
// way.
std::shared_ptr<AnimatorController> MakeBunnyController() {
    auto controller = std::make_shared<AnimatorController>("Pimo");
    controller->AddParameter(PimoBehaviour::StandDirParameter, AnimatorParameterType::Int).defaultInt = 1;
    controller->AddParameter(PimoBehaviour::IsDanceParameter, AnimatorParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    for (const char* suffix : {PimoBehaviour::left, PimoBehaviour::right}) {
        for (const BunnyClip& clip : Clips) {
            auto& state = layer.AddState(clip.name + std::string(suffix), clip.length, clip.loop);
            // Zero would count as a valid moment, the clip's first instant; negative values alone
            // mean there is no after-image.
            if (clip.afterImage >= 0) {
                state.AddEvent(clip.afterImage, PimoBehaviour::AfterImageEvent);
            }
            if (std::string(clip.name) == "Appear") {
                // Appear runs on into the idle state of the same side. It is the one clip given a
                // next state here, so leaving the others is up to whoever plays them.
                state.SetNext("Idle" + std::string(suffix));
            }
            if (std::string(clip.name) == "Idle") {
                // Placed at time 0, so it fires as the idle clip begins.
                state.AddEvent(0, PimoBehaviour::StartIdleEvent);
            }
        }
    }
    // The name must match one of the states added above; it is the left-facing idle.
    layer.defaultState = std::string("Idle") + PimoBehaviour::left;
    controller->Validate();
    return controller;
}

// A single state, which is not looped. After half a second its event reaches the InactiveSelf
// component that BuildBunny adds to the same object.
std::shared_ptr<AnimatorController> MakeSmokeController() {
    auto controller = std::make_shared<AnimatorController>("TeleportSmoke");
    controller->AddLayer("Base Layer")
        .AddState("TeleportSmoke", SmokeLength)
        .AddEvent(SmokeLength, Zentrok::InactiveSelf::InactiveEvent);
    controller->Validate();
    return controller;
}

SpriteRenderer& Picture(const char* name, Transform& parent, const char* sprite, int order) {
    auto& node = GameObject::Create(name, &parent);
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Loads the clips in the order of the paths, so an index into the result matches the place in the
// list passed in.
std::vector<std::shared_ptr<AudioClip>> Sounds(std::initializer_list<const char*> paths) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const char* path : paths) {
        clips.push_back(Resources::Load<AudioClip>(path));
    }
    return clips;
}

// Every cloth's left picture in cloth order, then every right one.
std::vector<std::shared_ptr<Sprite>> ClothPictures() {
    std::vector<std::shared_ptr<Sprite>> pictures;
    // The clothes come from the tables, so without a table manager the result is an empty list;
    // users of it must allow for that.
    if (!TableManager::HasInstance()) {
        return pictures;
    }
    for (const char* side : {"L", "R"}) {
        for (const auto& cloth : TableManager::PimoClothes()) {
            pictures.push_back(Resources::Load<Sprite>(std::string("Sprite/Pimo/Stand_") + side + "_" + cloth.ID()));
        }
    }
    return pictures;
}

} // namespace

void BuildBunny(Transform& scene, HomeManager& hub) {
    auto& root = GameObject::Create("Pimo", &scene);
    root.transform().localPosition = BunnyStand;
    auto& bunny = root.AddComponent<PimoBehaviour>();
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(MakeBunnyController());
    auto& press = root.AddComponent<BoxCollider2D>();
    press.size = PressSize;
    press.offset = PressOffset;
    // Two players of the same type sit on this object, so a lookup by type could not tell them
    // apart. The behaviour is given a separate reference to each further down.
    auto& teleport = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    teleport.clips = Sounds({"Audio/SE/pimo_teleport_1", "Audio/SE/pimo_teleport_2"});
    auto& hits = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    hits.clips = Sounds({"Audio/SE/pimo_hit_1", "Audio/SE/pimo_hit_2", "Audio/SE/pimo_hit_3"});

    Transform& t = root.transform();
    // Drawing orders from back to front: back light 8, after-image 9, body 10, standing pictures
    // 11, strike light 12, smoke 13. They are all offsets from BunnyOrder, so changing that moves
    // the whole stack together.
    bunny.sprite = &Picture("Body", t, "Sprite/Pimo/Body", BunnyOrder);
    bunny.standSpriteLeft = &Picture("StandLeft", t, "Sprite/Pimo/Stand_L_00", BunnyOrder + 1);
    bunny.standSpriteRight = &Picture("StandRight", t, "Sprite/Pimo/Stand_R_00", BunnyOrder + 1);
    bunny.colorSprite = &Picture("AfterImage", t, "Sprite/Pimo/Body", BunnyOrder - 1);
    auto& strikeLight = Picture("StrikeLight", t, "Sprite/Effect/StrikeLight", BunnyOrder + 2).gameObject();
    strikeLight.SetActive(false);
    bunny.effectLight = &strikeLight.transform();

    auto& backLight = Picture("HitBackLight", t, "Sprite/Effect/HitBackLight", BunnyOrder - 2).gameObject();
    backLight.SetActive(false);
    bunny.hitBackLight = &backLight;

    auto& smoke = Picture("TeleportSmoke", t, "Sprite/Effect/Smoke", BunnyOrder + 3).gameObject();
    smoke.AddComponent<Animator>().SetController(MakeSmokeController());
    smoke.AddComponent<Zentrok::InactiveSelf>();
    // Off until a teleport needs it; activating the object shows the puff, and its event at 0.5 s
    // deactivates it for the next use.
    smoke.SetActive(false);
    bunny.smoke = &smoke;

    bunny.ani = &animator;
    bunny.boxCollider = &press;
    bunny.teleportAudioPlayer = &teleport;
    bunny.hitAudioPlayer = &hits;
    bunny.allPimoCloth = ClothPictures();
    bunny.shakeStr = ShakeHeight;
    // Published last, when the references above are filled in.
    hub.pimoBehaviour = &bunny;
}

} // namespace content
