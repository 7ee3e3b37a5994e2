#pragma once
// FilmPlayer: the framework service behind IFilmPlayer, over the video player of its child object
// "Film Player". Idle, preparing or playing; a scene switch (CleanUp) stops the film without its callback.

#include "framework/audio/IFilmPlayer.h"
#include "framework/services/GameServiceBase.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class VideoPlayer;
}

namespace Zentrok::GameService {

class FilmPlayer final : public GameServiceBase, public IFilmPlayer, public ICleanable {
public:
    static constexpr const char* ClassName = "FilmPlayer";
    static constexpr const char* childName = "Film Player";

    platform::Ref<platform::VideoPlayer> player;
    // Whether any key or touch ends the film now playing.
    bool skippable = false;
    // Runs at every end of a film; kept after it has run.
    std::function<void()> onFilmEnded;

    ServiceKey ServiceId() const override { return ServiceKey::Of<IFilmPlayer>(); }

    // What the editor does on a reset: finds the child "Film Player", creating it with a video player (that
    // does not play on its own) when it is missing, and keeps its video player in `player`.
    void Reset();

    void PlayFilmWith(const std::string& url, std::function<void()> callback, bool anyKeySkips) override;
    void CleanUp() override;

    void Start() override;
    void Update() override;

    // The runner's "film" section: idle, preparing or playing; the last film's name under "Films/"; skippable.
    const char* DumpSection() const override { return "film"; }
    nlohmann::ordered_json DumpState() const override;

private:
    void OnFilmEnded();

    platform::ScopedConnection prepared;
    platform::ScopedConnection ended;
    platform::ScopedConnection failed;
};

} // namespace Zentrok::GameService
