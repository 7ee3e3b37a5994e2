/*
 * Brings a dressing room up in a fixed order: curtain, music, cloth list, panel, money and at last
 * the dump section, which goes away with the manager.
 */
#include "home/ui/DressingRoomSceneManager.h"

#include "core/shell/GameUtility.h"
#include "framework/audio/IAudioPlayer.h"
#include "home/ui/ClothItemCreator.h"
#include "home/ui/DressingPanelBase.h"
#include "home/ui/DressingStateDump.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void DressingRoomSceneManager::Start() {
    GameUtility::Fade(false);
    if (bgm) {
        GameUtility::AudioPlayer().PlayAudio(MusicTrack, bgm, 0);
    }
    if (creator) {
        // A broken cloth list shows an empty room rather than none: its ways out must still work.
        try {
            creator->SetUpClothItem();
        } catch (const DataError& error) {
            Log::Error(error.what());
        }
    }
    if (dressingPanel) {
        // Comes after the list is built, because the panel's start refreshes that list and picks
        // its first page.
        dressingPanel->SetActive(true);
    }
    if (moneyGroup) {
        moneyGroup->SetActive(true);
    }
    // The dump needs the panel component, which the creator holds; this class keeps only the
    // panel's game object.
    if (creator && creator->dressingPanel) {
        DressingStateDump::Add(*creator->dressingPanel, *creator);
    }
}

void DressingRoomSceneManager::OnDestroy() {
    DressingStateDump::Remove();
}
