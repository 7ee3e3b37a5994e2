/*
 * Plays one of the object's clips by index or at random, looking up the registered audio player
 * anew for each call.
 */
#include "framework/audio/SimpleAudioPlayer.h"

#include "framework/audio/IAudioPlayer.h"
#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/media/AudioClip.h"

using namespace platform;

namespace Zentrok {

void SimpleAudioPlayer::PlayClips(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) {
        throw ArgumentError("SimpleAudioPlayer on '" + gameObject().name + "': no clip " + std::to_string(index) +
                            " (it has " + std::to_string(clips.size()) + ")");
    }
    auto* player = Engine::GetService<IAudioPlayer>();
    if (player == nullptr) {
        throw InvalidOperationError("SimpleAudioPlayer: no IAudioPlayer is registered");
    }
    // The volume 0 asks the player for the track's own volume.
    player->PlayOneShot(EffectsTrack, clips[static_cast<std::size_t>(index)], 0);
}

void SimpleAudioPlayer::PlayRandomClip() {
    // The draw goes through PlayClips and so gets the same index check; three clips give 0, 1 or
    // 2.
    PlayClips(Random::Range(0, static_cast<int>(clips.size())));
}

} // namespace Zentrok
