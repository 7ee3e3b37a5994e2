/*
 * Registers one believer template for each entry of Kinds, along with the animator controllers and
 * the white material they use. Each template's builder calls BuildBeliever with its entry and
 * finds controller and material by path, so both are added to Resources here. The twoSided flag
 * runs through the whole build: it decides the component class, the set of clips and the parent of
 * the hit point.
 */
#include "content/templates/home/HomeTemplates.h"

#include "core/data/TableManager.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "home/temple/Believer.h"
#include "home/temple/Believer_Dir.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <string>

using namespace platform;

namespace content {

namespace {

// What an editor set on each kind's template.
struct BelieverKind {
    // Ends the controller, sprite and template paths, as in "Sprite/Believer/ghost", so it must be
    // unique and match the sprite's name.
    const char* key;
    bool twoSided;
    float speed;
    float kbDist;
};

// The count is written out and must follow the rows. One row too many does not compile; one too
// few leaves a last entry with a null key, from which no path can be built.
constexpr std::array<BelieverKind, 12> Kinds{{
    {"ghost", false, 1.2f, 0.6f},
    {"farmer", false, 1.5f, 0.8f},
    {"student", false, 1.8f, 0.8f},
    {"salaryman", false, 1.6f, 0.9f},
    {"grandma", false, 0.9f, 1.2f},
    {"chef", false, 1.4f, 0.7f},
    {"knight", true, 1.3f, 0.4f},
    {"idol", false, 1.7f, 1.0f},
    {"astronaut", true, 1.1f, 1.5f},
    {"cultist", false, 1.5f, 0.8f},
    {"zombie", false, 0.7f, 0.5f},
    {"alien", true, 2.0f, 1.1f},
}};

// The three clip arrays run in parallel: index 3 is OnHit, 0.8 long and not looping.
// MakeController counts by Clips, so the other two must be at least as long.
constexpr const char* Clips[] = {"Idle", "Walk", "Scared", "OnHit"};
constexpr double ClipLengths[] = {1.0, 0.6, 0.3, 0.8};
constexpr bool ClipLoops[] = {true, true, true, false};
constexpr float ColliderWidth = 0.8f;
constexpr float ColliderHeight = 1.2f;
constexpr float HitPointX = 0.55f;
constexpr float HitPointY = 0.4f;
constexpr const char* DeathSound = "Audio/SE/believer_die";
constexpr const char* WhiteMaterial = "Material/White";

// Used both to store a controller and to load it, which keeps the two paths equal.
std::string ControllerPath(const BelieverKind& kind) {
    return std::string("Anim/Believer/") + kind.key;
}

// Adds the four clips once per suffix: four states for a one-sided kind, eight for a two-sided
// one, where a state's name is the clip name followed by the direction.
std::shared_ptr<AnimatorController> MakeController(const BelieverKind& kind) {
    auto controller = std::make_shared<AnimatorController>(std::string("Believer_") + kind.key);
    auto& layer = controller->AddLayer("Base Layer");
    const std::vector<std::string> suffixes = kind.twoSided
                                                  ? std::vector<std::string>{Believer_Dir::left, Believer_Dir::right}
                                                  : std::vector<std::string>{""};
    for (const std::string& suffix : suffixes) {
        for (std::size_t i = 0; i < std::size(Clips); ++i) {
            layer.AddState(Clips[i] + suffix, ClipLengths[i], ClipLoops[i]);
        }
    }
    // The default must name a state added above, so it uses the first suffix; for a two-sided kind
    // that is Believer_Dir::left.
    layer.defaultState = std::string("Idle") + suffixes.front();
    controller->Validate();
    return controller;
}

void BuildBeliever(GameObject& root, const BelieverKind& kind) {
    // Stored inactive: a new believer stays hidden until the spawner shows it.
    root.SetActive(false);
    Believer& believer = kind.twoSided ? root.AddComponent<Believer_Dir>() : root.AddComponent<Believer>();
    // The first child turns with the strike.
    auto& body = GameObject::Create("Body", &root.transform());
    auto& renderer = body.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>(std::string("Sprite/Believer/") + kind.key);
    auto& collider = root.AddComponent<BoxCollider2D>();
    collider.size = {ColliderWidth, ColliderHeight};
    // Half the height lifts the box onto the root's origin: 1.2 high and 0.6 up, it spans 0 to
    // 1.2.
    collider.offset = {0, ColliderHeight / 2};
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(Resources::Load<AnimatorController>(ControllerPath(kind)));
    auto& audio = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    audio.clips = {Resources::Load<AudioClip>(DeathSound)};
    Transform* hitParent = &root.transform();
    if (kind.twoSided) {
        // Created after Body, which has to stay the first child. The hit point hangs below this
        // object, so it follows when the centre is turned.
        auto& center = GameObject::Create("HitPointCenter", &root.transform());
        // The cast holds because the same flag chose Believer_Dir above.
        static_cast<Believer_Dir&>(believer).hitPointCenter = &center.transform();
        hitParent = &center.transform();
    }
    auto& hitPoint = GameObject::Create("HitPoint", hitParent);
    hitPoint.transform().localPosition = {HitPointX, HitPointY, 0};

    believer.myCollider = &collider;
    believer.anim = &animator;
    believer.hitPoint = &hitPoint.transform();
    believer.simpleAudioPlayer = &audio;
    // The prefabs are looked up as the builder runs. RegisterHomeTemplates registers the coin
    // group only after the believers, so no believer should be built before it has finished.
    believer.smoke = Resources::Load<Prefab>(SmokeTemplate);
    believer.coinGroupTemplate = Resources::Load<Prefab>(CoinGroupTemplate);
    believer.whiteMat = Resources::Load<Material>(WhiteMaterial);
    believer.curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    believer.speed = kind.speed;
    believer.kbDist = kind.kbDist;
}

} // namespace

void RegisterBelieverTemplates() {
    auto white = std::make_shared<Material>("White");
    white->SetColor("_Color", Color::white());
    white->SetFloat("_FlashAmount", 1);
    Resources::Add(WhiteMaterial, white);
    for (const BelieverKind& kind : Kinds) {
        Resources::Add(ControllerPath(kind), MakeController(kind));
        // The lambda keeps a reference to the entry, which works because Kinds has static storage.
        // A local list would leave it dangling.
        Resources::RegisterTemplate(TableManager::BelieverTemplateFolder + std::string(kind.key),
                                    [&kind](GameObject& root) { BuildBeliever(root, kind); });
    }
}

} // namespace content
