#pragma once
// StoryAudioPlayer: the framework's default executor of "Au", for a scene without the game's own. The target
// is a track number; "Play" and "OneShot" load nothing (the kit has no clip path), "Stop" stops the track
// with the fade time of A[0]. Every command goes on after its duration, so a story never waits on it.

#include "framework/storymachine/StoryCommandExecutorBase.h"

#include <string>

namespace Zentrok {
class IAssetLoader;
class IAudioPlayer;
} // namespace Zentrok

namespace Zentrok::StoryMachine {

class StoryAudioPlayer final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "StoryAudioPlayer";
    static constexpr const char* Prefix = "Au";

    // Fetched from the registry when enabled.
    IAudioPlayer* player = nullptr;
    IAssetLoader* loader = nullptr;

    std::string PlayerId() const override { return Prefix; }
    void OnEnable() override;
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

private:
    // The clip loading of the kit: empty, nothing plays.
    void LoadClip(int track, float fadeTime, bool oneShot);

    std::string last;
};

} // namespace Zentrok::StoryMachine
