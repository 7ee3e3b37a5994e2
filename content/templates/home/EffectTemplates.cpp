/*
 * Registers three short picture effects: smoke, god's light and the press effect. They share one
 * pattern: AddPicture gives the root its sprite, AddClip its animator, and a last component
 * answers the event at the clip's end. That component decides what becomes of the object: smoke
 * destroys itself, the press effect is recycled, and god's light has a class of its own.
 */
#include "content/templates/home/HomeTemplates.h"

#include "framework/objects/DestorySelf.h"
#include "framework/objects/RecycleObject.h"
#include "home/temple/GodLightEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <string>

using namespace platform;

namespace content {

namespace {

// Sorting order of smoke and god's light. The press effect uses one more, 101, and so lies over
// both.
constexpr int EffectOrder = 100;

// One clip that calls `event` at its end.
std::shared_ptr<AnimatorController> OneShot(const std::string& name, double length, const std::string& event) {
    auto controller = std::make_shared<AnimatorController>(name);
    // The event time equals the clip's length, so smoke with 0.5 ends at 0.5 and is not cut short.
    controller->AddLayer("Base Layer").AddState(name, length).AddEvent(length, event);
    controller->Validate();
    return controller;
}

void AddPicture(GameObject& root, const char* sprite, int order) {
    auto& renderer = root.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>(sprite);
    renderer.sortingOrder = order;
}

// The path must already hold a controller when this runs, which is why the clips are added before
// the templates.
void AddClip(GameObject& root, const char* controllerPath) {
    root.AddComponent<Animator>().SetController(Resources::Load<AnimatorController>(controllerPath));
}

constexpr const char* SmokeClip = "Anim/Effect/Smoke";
constexpr const char* GodLightClip = "Anim/Effect/GodLight";
constexpr const char* ClickClip = "Anim/Effect/Click";

} // namespace

void RegisterHomeEffectTemplates() {
    // Each event name has to belong to the component its template adds below; with a mismatch the
    // effect would finish but never be cleared away.
    Resources::Add(SmokeClip, OneShot("Smoke", 0.5, Zentrok::DestorySelf::DestoryEvent));
    Resources::Add(GodLightClip, OneShot("GodLight", 1.5, GodLightEffect::EndOfAnimationEvent));
    Resources::Add(ClickClip, OneShot("Click", 0.4, Zentrok::RecycleObject::EndOfAnimationEvent));

    Resources::RegisterTemplate(SmokeTemplate, [](GameObject& root) {
        AddPicture(root, "Sprite/Effect/Smoke", EffectOrder);
        AddClip(root, SmokeClip);
        root.AddComponent<Zentrok::DestorySelf>();
    });
    Resources::RegisterTemplate(GodLightTemplate, [](GameObject& root) {
        AddPicture(root, "Sprite/Effect/GodLight", EffectOrder);
        AddClip(root, GodLightClip);
        root.AddComponent<GodLightEffect>();
    });
    Resources::RegisterTemplate(ClickEffectTemplate, [](GameObject& root) {
        AddPicture(root, "Sprite/Effect/Click", EffectOrder + 1);
        AddClip(root, ClickClip);
        // Recycling suits an effect that is shown again and again; its clip therefore ends with
        // RecycleObject's event and not with DestorySelf's.
        root.AddComponent<Zentrok::RecycleObject>();
    });
}

} // namespace content
