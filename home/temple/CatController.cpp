/*
 * Dresses and places the cat from the player's data and writes its placement back. Start listens
 * for drops, puts on the cloth and then loads the placement; a drop and the object's destruction
 * store it again. Without a player data instance, dressing, loading and saving do nothing. The
 * flash runs apart from this, started by a clip event that Awake registers.
 */
#include "home/temple/CatController.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/services/Engine.h"
#include "framework/ui/UISoundEffect.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/EditableCharacter_Cat.h"
#include "home/temple/CatControllerDump.h"
#include "home/temple/HomeManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <string>

using namespace platform;

void CatController::Awake() {
    AnimationEvents::Register(*this, FlashEvent, [this] { CopySpriteToColorSprite(); });
    CatControllerDump::Add(*this);
}

void CatController::Start() {
    homeManager = Zentrok::Engine::GetService<HomeManager>();
    if (ediableObj) {
        catStay = ediableObj->OnCatStay.Subscribe([this] { SavePosAndScale(); });
    }
    SetUpCloth();
    LoadPosAndScale();
}

void CatController::OnDestroy() {
    SavePosAndScale();
    CatControllerDump::Remove();
}

void CatController::SetUpCloth() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    const int cloth = NewPlayerData::NowCatCloth();
    const std::size_t at = static_cast<std::size_t>(cloth) * 2;
    // Both pictures of the pair must exist: cloth 3 needs entries 6 and 7, so at least 8 in the
    // list. Otherwise the cat keeps the pictures it has.
    if (cloth < 0 || at + 1 >= allClothAndOutline.size()) {
        Log::Warning("Cat cloth " + std::to_string(cloth) + " has no picture");
        return;
    }
    if (body) {
        body->sprite = allClothAndOutline[at];
    }
    if (bodyOutline) {
        bodyOutline->sprite = allClothAndOutline[at + 1];
    }
}

void CatController::LoadPosAndScale() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    EditableObjData& record = NewPlayerData::Instance().saved.CatEditableObjData;
    // A scale of exactly zero counts as never stored; applying it would shrink the cat to nothing.
    // The reference fills the record in memory only, and a later save writes it out.
    if (record.localScale == Vector3::zero()) {
        record = EditableObjData(transform().localPosition, transform().localScale);
    }
    transform().localPosition = record.localPos;
    transform().localScale = record.localScale;
}

void CatController::SavePosAndScale() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    NewPlayerData::Instance().saved.CatEditableObjData =
        EditableObjData(transform().localPosition, transform().localScale);
    NewPlayerData::SaveData();
}

void CatController::OnPointerClick(PointerEventData&) {
    if (IsBuildMode()) {
        return;
    }
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Open);
    // The record is saved when the curtain is black, before the switch.
    GameUtility::SwitchSceneWithFade(GameConst::Scene_DressingRoom, [] { NewPlayerData::SaveData(); });
}

void CatController::CopySpriteToColorSprite() {
    // At most two pairs are copied, fewer when either list is shorter: three sources and one
    // target give one copy.
    const std::size_t count = std::min<std::size_t>({2, sprite.size(), colorSprite.size()});
    for (std::size_t i = 0; i < count; ++i) {
        if (sprite[i] && colorSprite[i]) {
            colorSprite[i]->sprite = sprite[i]->sprite;
        }
    }
    if (colorSprite.empty() || !colorSprite.front()) {
        return;
    }
    SpriteRenderer& flash = *colorSprite.front();
    // The alpha is driven on the shared material, so other renderers using it fade along. The
    // lambdas hold the pointer, which keeps the material alive while the tween runs.
    std::shared_ptr<Material> material = flash.sharedMaterial;
    if (!material) {
        return;
    }
    material->SetColor(Color::white());
    Tweens::ToAlpha([material] { return material->color(); }, [material](Color c) { material->SetColor(c); }, 0,
                    FlashSeconds)
        .SetLink(&flash.gameObject());
}

bool CatController::IsBuildMode() const {
    // Without a hub or a build mode manager this answers false, so a press still opens the
    // dressing room.
    Ref<const ::BuildModeManager> buildMode = homeManager ? homeManager->buildModeManager : nullptr;
    return buildMode != nullptr && buildMode->IsBuildMode();
}
