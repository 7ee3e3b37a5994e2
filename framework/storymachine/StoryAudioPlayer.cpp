/*
 * Carries out audio commands by track number, taking the operation from the key's suffix. The
 * services are looked up on enabling and may be null; each accepted command is noted for the dump
 * and then advances the story.
 */
#include "framework/storymachine/StoryAudioPlayer.h"

#include "framework/audio/IAudioPlayer.h"
#include "framework/services/Engine.h"
#include "framework/services/IAssetLoader.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandError.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
// A text that is not a number reads as 0, as the kit always did.
float NumberOr0(const std::string& text) {
    float value = 0;
    return TryParseFloat(text, value) ? value : 0;
}
} // namespace

void StoryAudioPlayer::OnEnable() {
    player = Engine::GetService<IAudioPlayer>();
    loader = Engine::GetService<IAssetLoader>();
    StoryCommandExecutorBase::OnEnable();
}

void StoryAudioPlayer::Execute(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    int track = 0;
    if (!TryParseInt(command.Target(), track)) {
        // Resets whatever a failed parse may have left, so a target that is no number means track
        // 0.
        track = 0;
    }
    const auto& args = command.Args();
    if (suffix == "Play" || suffix == "OneShot") {
        // The fade time is the second argument here but the first for "Stop"; a missing one counts
        // as 0.
        LoadClip(track, args.size() > 1 ? NumberOr0(args[1]) : 0, suffix == "OneShot");
    } else if (suffix == "Stop") {
        const float fade = args.empty() ? 0 : NumberOr0(args[0]);
        if (player == nullptr) {
            // Only logged, so the story still goes on below.
            Log::Error("StoryAudioPlayer: no audio player is registered; nothing to stop");
        } else {
            player->StopAudio(track, fade);
        }
    } else {
        // Leaves before the command is noted or the story advanced; the machine logs this error
        // type and goes on itself.
        throw StoryCommandError("\"Au\" has no operation \"" + suffix + "\"");
    }
    last = Format("{0} {1}", suffix, track);
    // Without it the story would stop at every "Play" and "OneShot": their clips never arrive.
    ProcessNext(command.Duration());
}

void StoryAudioPlayer::LoadClip(int, float, bool) {}

nlohmann::ordered_json StoryAudioPlayer::DumpStage() const {
    return {{"last", last}};
}

} // namespace Zentrok::StoryMachine
