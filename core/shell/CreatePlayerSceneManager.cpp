/*
 * Starts the scene's music at once and activates the panel from the fade's callback, provided the
 * panel still exists by then.
 */
#include "core/shell/CreatePlayerSceneManager.h"

#include "core/shell/GameUtility.h"
#include "framework/audio/IAudioPlayer.h"
#include "platform/scene/GameObject.h"

using namespace platform;

void CreatePlayerSceneManager::Start() {
    GameUtility::AudioPlayer().PlayAudio(MusicTrack, bgm, 0);
    GameUtility::Fade(false, [panel = createPlayerPanel] {
        if (panel) {
            panel->SetActive(true);
        }
    });
}
