/*
 * Picks the temple and stair sprites from the player record and plays a timed change when the
 * stored stage differs from the chapter. Awake shows the stored stage first, so the change starts
 * from the old picture. ShowChangeAni blocks input and schedules two calls: SwapToChapter updates
 * the record and the pictures, then EndChange gives input back. isChanging tells OnDestroy whether
 * input is still owed.
 */
#include "home/temple/TempleManager.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameUtility.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "home/temple/TempleManagerDump.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

#include <cstdio>

using namespace platform;

namespace {

std::shared_ptr<Sprite> LoadLook(const char* folder, int number) {
    return Resources::Load<Sprite>(folder + TempleManager::LookName(number));
}

} // namespace

// Stage 8 with offset 1 wraps to look 1. Stage 0 with offset 0 gives -1 % 8 = -1, and adding 8
// before the second modulo turns that into 7, so look 8.
int TempleManager::LookNumber(int stage, int offset) {
    // A stage or look out of range from an edited save still names one of the eight looks.
    return ((stage + offset - 1) % Looks + Looks) % Looks + 1;
}

std::string TempleManager::LookName(int number) {
    char name[8];
    std::snprintf(name, sizeof name, "%03d", number);
    return name;
}

void TempleManager::Awake() {
    SetTempleSprite();
    TempleManagerDump::Add(*this);
}

void TempleManager::Start() {
    if (NewPlayerData::HasInstance() && NewPlayerData::TempleStage() != NewPlayerData::Chapter()) {
        ShowChangeAni();
    }
}

void TempleManager::OnDestroy() {
    if (isChanging) {
        EndChange();
    }
    TempleManagerDump::Remove();
}

void TempleManager::SetTempleSprite() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    const int number = LookNumber(NewPlayerData::TempleStage(), NewPlayerData::NowTempleOffset());
    if (templeSpriteRenderer) {
        // If look 5 is wanted and only 3 exists, this tries 5, 4, 3 and stops. When none loads,
        // the old sprite and shownTemple stay.
        for (int look = number; look >= 1; --look) {
            if (auto sprite = LoadLook(TemplePath, look)) {
                templeSpriteRenderer->sprite = sprite;
                shownTemple = look;
                break;
            }
            // Only the wanted look is reported, not each step down.
            if (look == number) {
                Log::Warning(LoadFailedLine + std::string(TemplePath) + LookName(look));
            }
        }
    }
    if (stairSpriteRenderer) {
        auto stair = LoadLook(StairPath, number);
        if (stair) {
            stairSpriteRenderer->sprite = stair;
        } else {
            Log::Warning(LoadFailedLine + std::string(StairPath) + LookName(number));
        }
        // This also switches the stair back on after an earlier look had hidden it.
        stairSpriteRenderer->gameObject().SetActive(stair != nullptr);
    }
}

void TempleManager::ShowChangeAni() {
    GameUtility::SetBlockRaycast(true);
    isChanging = true;
    if (templeChangeEffect) {
        templeChangeEffect->SetActive(true);
    }
    // Both timers count from this moment, so input returns 1.5 s after the swap.
    swap = Tweens::DelayedCall(SwapSeconds, [this] { SwapToChapter(); }).SetLink(&gameObject());
    unblock = Tweens::DelayedCall(UnblockSeconds, [this] { EndChange(); }).SetLink(&gameObject());
}

void TempleManager::SwapToChapter() {
    // The record reaches its file with its next save.
    NewPlayerData::SetTempleStage(NewPlayerData::Chapter());
    // The stage must be written first, because SetTempleSprite reads it back from the record.
    SetTempleSprite();
}

void TempleManager::EndChange() {
    isChanging = false;
    // At teardown the facade or the mask may already be gone; there is no input left to give back then.
    if (GameUtility::instance() != nullptr && Zentrok::Engine::GetService<Zentrok::InteractMask>() != nullptr) {
        GameUtility::SetBlockRaycast(false);
    }
}
