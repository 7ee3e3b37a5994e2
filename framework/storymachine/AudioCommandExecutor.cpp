/*
 * Turns story commands into calls on the registered audio player. Execute picks the action by
 * suffix and then moves the story on, while clips arrive later in callbacks that look the player
 * up again. The music and effects members record what was asked for, and DumpStage sets that
 * beside what the music track really holds.
 */
#include "framework/storymachine/AudioCommandExecutor.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/storymachine/StageDump.h"
#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Log.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
constexpr std::size_t EffectsShown = 8;
}

void AudioCommandExecutor::Awake() {
    audioPlayer = Engine::GetService<IAudioPlayer>();
}

IAudioPlayer* AudioCommandExecutor::Player() {
    // Asked anew each time: the player may have registered after this executor woke, or gone since.
    audioPlayer = Engine::GetService<IAudioPlayer>();
    // Null is an allowed result: callers skip the sound and the story goes on.
    if (audioPlayer == nullptr) {
        Log::Error("AudioCommandExecutor: no audio player is registered; the story plays silent");
    }
    return audioPlayer;
}

void AudioCommandExecutor::Execute(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    if (suffix == "Play") {
        Play(command.Target());
    } else if (suffix == "OneShot") {
        OneShot(command.Target());
    } else if (suffix == "Stop") {
        // Cleared before the player is looked up, so the dump shows no music even when none is
        // registered.
        music.clear();
        if (IAudioPlayer* player = Player()) {
            player->StopAudio(MusicTrack, 0);
        }
    } else {
        Log::Warning("Audio command 指令錯誤!!!!");
    }
    // Reached from each branch, an unknown suffix included. A negative duration counts as 0.
    ProcessNext(command.Duration() > 0 ? command.Duration() : 0);
}

void AudioCommandExecutor::Play(const std::string& clipName) {
    // Noted before the load, so the dump names the music while its clip is still on the way.
    music = clipName;
    LoadResource<AudioClip>(audioPath + "bgm/" + clipName, [this](std::shared_ptr<AudioClip> clip) {
        if (IAudioPlayer* player = Player()) {
            player->PlayAudio(MusicTrack, std::move(clip), 0);
        }
    });
}

void AudioCommandExecutor::OneShot(const std::string& clipName) {
    effects.push_back(clipName);
    // The ninth effect pushes out the first; a name played twice is listed twice.
    if (effects.size() > EffectsShown) {
        effects.erase(effects.begin());
    }
    LoadResource<AudioClip>(audioPath + "se/" + clipName, [this](std::shared_ptr<AudioClip> clip) {
        if (IAudioPlayer* player = Player()) {
            player->PlayOneShot(EffectTrack, std::move(clip), 0);
        }
    });
}

nlohmann::ordered_json AudioCommandExecutor::DumpStage() const {
    nlohmann::ordered_json out{{"music", music}, {"effects", effects}};
    // What track 0 really plays, when the player is the framework's.
    auto* player = dynamic_cast<GameService::AudioPlayer*>(Engine::GetService<IAudioPlayer>());
    // The cast gives null for no player or another implementation; "track0" is then left out, as
    // it is when the track has no source.
    if (player != nullptr && MusicTrack < static_cast<int>(player->tracks.size())) {
        if (const AudioSource* source = player->tracks[MusicTrack].Source()) {
            out["track0"] = {{"clip", source->clip ? nlohmann::ordered_json(source->clip->path) : nullptr},
                             {"playing", source->isPlaying()},
                             {"volume", StageDump::Round(source->volume)}};
        }
    }
    return out;
}

} // namespace Zentrok::StoryMachine
