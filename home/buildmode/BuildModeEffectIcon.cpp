/*
 * Turns an effect type and its value into sprite keys and shows them on up to three images. SetUp
 * does so for the component's own images; ShowBuildingEffect first looks the type and value up by
 * building id and works on images the caller passes. Both hide the images before ShowEffect fills
 * them.
 */
#include "home/buildmode/BuildModeEffectIcon.h"

#include "core/data/TableManager.h"
#include "framework/services/Engine.h"
#include "home/buildmode/BuildingEffectSprites.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {
// A null image is skipped. Without the hub or its sprites the image is still activated, with no
// sprite on it.
void Show(Image* image, const std::string& key) {
    if (image == nullptr) {
        return;
    }
    // Icons sit in cells and shop items made by lists: they look the hub up in the service registry.
    const HomeManager* hub = Zentrok::Engine::GetService<HomeManager>();
    const Ref<BuildingEffectSprites> sprites = hub != nullptr ? hub->buildingEffectSprites : nullptr;
    image->sprite = sprites != nullptr ? sprites->GetSprite(key) : nullptr;
    image->gameObject().SetActive(true);
}

void Hide(Image* image) {
    if (image != nullptr) {
        image->gameObject().SetActive(false);
    }
}
} // namespace

void BuildModeEffectIcon::CloseAll() {
    Hide(effectIcon.Get());
    Hide(signed_.Get());
    Hide(num.Get());
}

void BuildModeEffectIcon::SetUp(int type, const std::string& value) {
    // A believer kind fills just the effect image, so without this an icon changed from type 0 to
    // type 2 would keep its old sign and number.
    CloseAll();
    id = type;
    if (!ShowEffect(type, value, effectIcon.Get(), signed_.Get(), num.Get())) {
        Log::Warning(TypeError);
    }
}

bool BuildModeEffectIcon::ShowEffect(int type, const std::string& value, Image* effect, Image* sign, Image* number) {
    switch (type) {
    case MoreBelievers:
    case ShorterGap:
        Show(effect, type == MoreBelievers ? "People" : "Time");
        Show(sign, type == MoreBelievers ? "Plus" : "Less");
        // The number is a picture too: its text, such as "10", serves as the sprite key.
        Show(number, value);
        return true;
    case BelieverKind:
        Show(effect, value);
        return true;
    default:
        return false;
    }
}

void BuildModeEffectIcon::ShowBuildingEffect(int buildingID, Image* effect, Image* sign, Image* number) {
    Hide(effect);
    Hide(sign);
    Hide(number);
    // The images are hidden by now, so a reused cell shows nothing after this return.
    if ((buildingID >= 300 && buildingID <= 399) || !TableManager::HasInstance()) {
        return;
    }
    for (const auto& row : TableManager::SpecialBuildings()) {
        if (row.ID() == buildingID) {
            ShowEffect(row.Type(), row.Value(), effect, sign, number);
            return;
        }
    }
}
