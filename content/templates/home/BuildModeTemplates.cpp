/*
 * Registers three build mode templates: the placed building, the effect icon and the purchase
 * burst. Building and icon are assembled from child pictures whose pointers go to the root's
 * component, which then controls them. The burst needs no such control: its one clip ends with an
 * event that DestorySelf on the same root answers. That clip is stored in Resources first, as the
 * burst's builder loads it by path.
 */
#include "content/templates/home/HomeTemplates.h"

#include "content/templates/Widgets.h"
#include "framework/objects/DestorySelf.h"
#include "framework/objects/OrderInLayerCompute.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "home/buildmode/Building.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace content {

namespace {

// Makes a child with an empty renderer. The sorting layer and the sprite are left to the caller or
// to the component that receives the renderer.
SpriteRenderer& Renderer(const char* name, Transform& parent, int order) {
    auto& renderer = GameObject::Create(name, &parent).AddComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    return renderer;
}

// A placed building: the picture, its outline above it and the foot marker at the picture's bottom.
void BuildBuilding(GameObject& root) {
    auto& building = root.AddComponent<Building>();
    auto& picture = Renderer("Sprite", root.transform(), 0);
    picture.SetSortingLayerName(EditableObject::StandLayer);
    auto& outline = Renderer("Outline", root.transform(), 0);
    outline.SetSortingLayerName(EditableObject::StandLayer);
    // The outline is hidden twice, by an alpha of 0 and by the disabled renderer, so showing it
    // takes a change to both.
    outline.color = {0, 1, 0, 0};
    outline.SetEnabled(false);
    building.render = &picture;
    building.outlineRender = &outline;
    building.ground = &GameObject::Create("Ground", &root.transform()).transform();
    // What stands lower on the ground is drawn in front; the outline keeps order 0 behind the picture
    // until the building is selected.
    auto& order = root.AddComponent<Zentrok::OrderInLayerCompute>();
    order.sprites.emplace_back(&picture);
    // Reads building.ground, so it must come after the marker has been made and assigned.
    order.groundPos = building.ground;
}

// Effect, sign and number side by side.
void BuildEffectIcon(GameObject& root) {
    auto& icon = root.AddComponent<BuildModeEffectIcon>();
    // Captures root by reference, which is enough because the lambda is used only inside this
    // function. With a width of 40 and steps of 40, the three pictures touch without a gap.
    const auto image = [&root](const char* name, float x) {
        auto& picture = SizedWidget(name, &root.transform(), {40, 40}, {x, 0}).AddComponent<Image>();
        picture.raycastTarget = false;
        // Each picture starts inactive, so a new icon shows nothing until its parts are switched
        // on.
        picture.gameObject().SetActive(false);
        return &picture;
    };
    icon.effectIcon = image("Effect", -40);
    icon.signed_ = image("Signed", 0);
    icon.num = image("Num", 40);
}

// Serves as the clip's length and as the time of its closing event, so both move together when it
// is changed.
constexpr double PurchaseLength = 0.6;
constexpr const char* PurchaseClip = "Clip/UI/PurchaseEffect";

// The burst over a buy button; it goes when its clip ends.
void BuildPurchaseEffect(GameObject& root) {
    auto& image = SizedWidget("Burst", &root.transform(), {160, 160}, {0, 0}).AddComponent<Image>();
    image.sprite = Resources::Load<Sprite>("Sprite/BuildMode/PurchaseEffect");
    // The burst lies over a button and must not catch the presses meant for it.
    image.raycastTarget = false;
    // Answers the clip's DestoryEvent. Without it the burst would stay in the scene after the
    // clip.
    root.AddComponent<Zentrok::DestorySelf>();
    root.AddComponent<Animator>().SetController(Resources::Load<AnimatorController>(PurchaseClip));
}

} // namespace

void RegisterBuildModeTemplates() {
    auto clip = std::make_shared<AnimatorController>("PurchaseEffect");
    // The event is added to the state that AddState returns and sits at 0.6, the very end, so the
    // clip is seen in full before the object goes.
    clip->AddLayer("Base Layer")
        .AddState("PurchaseEffect", PurchaseLength)
        .AddEvent(PurchaseLength, Zentrok::DestorySelf::DestoryEvent);
    clip->Validate();
    Resources::Add(PurchaseClip, clip);
    Resources::RegisterTemplate(PurchaseEffectTemplate, [](GameObject& root) { BuildPurchaseEffect(root); });
    Resources::RegisterTemplate(BuildingTemplate, [](GameObject& root) { BuildBuilding(root); });
    Resources::RegisterTemplate(EffectIconTemplate, [](GameObject& root) { BuildEffectIcon(root); });
}

} // namespace content
