/*
 * Plays one film at a time through a video player, driven by that player's events. PlayFilmWith
 * only starts the preparation; the prepared event starts playback, and the end event or a key
 * press leads to OnFilmEnded, which runs the stored callback. Start has to subscribe before a film
 * is requested, or nothing would begin playing it.
 */
#include "framework/audio/FilmPlayer.h"

#include "framework/services/AssetSchedule.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Input.h"

#include <filesystem>

using namespace platform;

namespace Zentrok::GameService {

namespace {
namespace fs = std::filesystem;

std::string FilmsFolder() {
    // The closing slash matters: PlayFilmWith appends the film's name directly, and DumpState cuts
    // this same prefix off again.
    return fs::absolute(AssetSchedule::StreamingAssetsPath()).lexically_normal().string() + "/Films/";
}

void RequireInsideFilms(const std::string& url) {
    const fs::path path(url);
    bool climbs = false;
    for (const fs::path& part : path) {
        // Compared part by part, so "part..one.mp4" passes, while "a/../b.mp4" is refused even
        // though it would end up inside the folder.
        climbs = climbs || part == "..";
    }
    if (path.has_root_path() || climbs) {
        throw ArgumentError("FilmPlayer: film '" + url + "' lies outside the Films folder");
    }
}
} // namespace

void FilmPlayer::Reset() {
    Transform* child = transform().Find(childName);
    if (child == nullptr) {
        auto& video = GameObject::Create(childName, &transform()).AddComponent<VideoPlayer>();
        video.playOnAwake = false;
        child = &video.transform();
    }
    player = child->gameObject().GetComponent<VideoPlayer>();
}

nlohmann::ordered_json FilmPlayer::DumpState() const {
    const VideoPlayer* video = player.Get();
    const char* state = "idle";
    std::string film;
    if (video != nullptr) {
        state = video->isPlaying() ? "playing" : video->isPreparing() ? "preparing" : "idle";
        const std::string folder = FilmsFolder();
        film = video->url.starts_with(folder) ? video->url.substr(folder.size()) : video->url;
    }
    return {{"state", state}, {"film", film}, {"skippable", skippable}};
}

void FilmPlayer::Start() {
    prepared = player->prepareCompleted.Subscribe([](VideoPlayer& video) { video.Play(); });
    ended = player->loopPointReached.Subscribe([this](VideoPlayer&) { OnFilmEnded(); });
    failed = player->errorReceived.Subscribe(
        [](VideoPlayer&, const std::string& message) { Log::Error("VideoPlayerError\n" + message); });
}

void FilmPlayer::PlayFilmWith(const std::string& url, std::function<void()> callback, bool anyKeySkips) {
    // Checked first, so a refused name leaves the current film and its callback as they were.
    RequireInsideFilms(url);
    VideoPlayer& video = *player;
    skippable = anyKeySkips;
    onFilmEnded = std::move(callback);
    // A new source replaces the film in progress; that one's callback does not run.
    video.Stop();
    video.clip = nullptr;
    video.url = FilmsFolder() + url;
    video.Prepare();
}

void FilmPlayer::Update() {
    // Keys pressed while the film is still preparing do not skip it.
    if (skippable && player && player->isPlaying() && Input::anyKeyDown()) {
        OnFilmEnded();
    }
}

void FilmPlayer::OnFilmEnded() {
    // Stopped before the callback runs; the other way round, a film started by the callback would
    // be stopped at once.
    player->Stop();
    if (onFilmEnded) {
        // A copy: the callback may start the next film, which replaces the stored one.
        auto callback = onFilmEnded;
        callback();
    }
}

void FilmPlayer::CleanUp() {
    if (player) {
        player->Stop();
    }
}

} // namespace Zentrok::GameService
