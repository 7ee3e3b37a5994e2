/*
 * Shows an effect at each new mouse press or touch, reusing objects through a queue. Start fills
 * it with hidden copies; ShowEffect takes from the front, and a copy's callback hands it back to
 * Recycle, which hides it and appends it.
 */
#include "home/temple/ClickEffectContorller.h"

#include "framework/objects/RecycleObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Input.h"

using namespace platform;

void ClickEffectContorller::Start() {
    for (int i = 0; i < effectCount; ++i) {
        if (Zentrok::RecycleObject* effect = Make()) {
            effect->gameObject().SetActive(false);
            effectQueue.emplace_back(effect);
        }
    }
}

void ClickEffectContorller::Update() {
    DetectMouseState();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            ShowEffect(touch.position);
        }
    }
}

void ClickEffectContorller::DetectMouseState() {
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 mouse = Input::mousePosition();
        ShowEffect({mouse.x, mouse.y});
    }
}

Zentrok::RecycleObject* ClickEffectContorller::Make() {
    if (!effectTemplate) {
        return nullptr;
    }
    GameObject* made = Instantiate(effectTemplate, &transform());
    auto* effect = made != nullptr ? made->GetComponent<Zentrok::RecycleObject>() : nullptr;
    if (effect != nullptr) {
        // The callback holds a Ref and tests it, so an effect ending after its owner has gone does
        // nothing.
        effect->SetUp([owner = Ref<ClickEffectContorller>(this)](Zentrok::RecycleObject& obj) {
            if (owner) {
                owner->Recycle(obj);
            }
        });
    }
    return effect;
}

void ClickEffectContorller::ShowEffect(Vector2 screenPos) {
    const Vector3 world =
        cam ? cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0}) : Vector3{screenPos.x, screenPos.y, 0};
    Zentrok::RecycleObject* effect = nullptr;
    // Empty references are dropped here until a usable effect turns up or the queue runs out.
    while (effect == nullptr && !effectQueue.empty()) {
        effect = effectQueue.front().Get();
        effectQueue.pop_front();
    }
    // With ten effects on show, an eleventh press makes another, which joins the queue when it
    // ends.
    if (effect == nullptr) {
        effect = Make();
    }
    if (effect == nullptr) {
        return;
    }
    effect->gameObject().SetActive(true);
    effect->transform().SetPosition(world);
    effect->transform().SetRotation(Quaternion::Euler(0, 0, Random::Range(0.0f, 360.0f)));
}

void ClickEffectContorller::Recycle(Zentrok::RecycleObject& obj) {
    obj.gameObject().SetActive(false);
    effectQueue.emplace_back(&obj);
}
