#pragma once
// AudioCommandExecutor: the executor of "Au": music on track 0 ("Play", "Stop") and sound effects on
// track 1 ("OneShot"), from "Story/bgm/" and "Story/se/". The story never waits for a clip to load.

#include "framework/storymachine/StoryCommandExecutorBase.h"

#include <string>
#include <vector>

namespace Zentrok {
class IAudioPlayer;
}

namespace Zentrok::StoryMachine {

class AudioCommandExecutor final : public StoryCommandExecutorBase {
public:
    static constexpr const char* ClassName = "AudioCommandExecutor";
    static constexpr const char* Prefix = "Au";
    static constexpr int MusicTrack = 0;
    static constexpr int EffectTrack = 1;

    IAudioPlayer* audioPlayer = nullptr;
    std::string audioPath = "Story/";

    std::string PlayerId() const override { return Prefix; }
    // Fetches the audio player.
    void Awake() override;
    void Execute(const StoryCommand& command) override;
    nlohmann::ordered_json DumpStage() const override;

private:
    IAudioPlayer* Player();
    void Play(const std::string& clipName);
    void OneShot(const std::string& clipName);

    // The music asked for last ("" after a stop) and the effects, oldest first (the last few).
    std::string music;
    std::vector<std::string> effects;
};

} // namespace Zentrok::StoryMachine
