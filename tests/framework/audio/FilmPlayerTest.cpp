#include "framework/audio/FilmPlayer.h"

#include "framework/services/AssetSchedule.h"
#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/host/StateDump.h"
#include "platform/media/MediaLog.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"
#include "tests/support/GameWorld.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using Zentrok::Engine;
using Zentrok::IFilmPlayer;
using Zentrok::GameService::FilmPlayer;

namespace {

// Films of 1 s and 0.5 s; at 30 fps a film prepared on frame F ends on frame F + 30 (or F + 15).
class FilmPlayerTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        HostOptions o;
        o.assetsFolder = assets.Path();
        BootEmpty(o);
        GameObject::Create("Engine").AddComponent<Engine>();
        Resources::Add("StreamingAssets/Films/intro.mp4", std::make_shared<VideoClip>("intro.mp4", 1.0));
        Resources::Add("StreamingAssets/Films/short.mp4", std::make_shared<VideoClip>("short.mp4", 0.5));
        auto& go = GameObject::Create("FilmPlayer");
        Object::DontDestroyOnLoad(&go);
        film = &go.AddComponent<FilmPlayer>();
        film->Reset();
        host().Step();
        MediaLog::Clear();
    }

    VideoPlayer& Video() const { return *film->player; }
    std::function<void()> Count(int& calls) {
        return [&calls] { ++calls; };
    }
    std::size_t Ends() const { return MediaLog::OfKind(MediaEventKind::VideoEnd).size(); }
    static std::string State() { return StateDump::Capture()["film"]["state"]; }

    testing_support::TempDir assets;
    FilmPlayer* film = nullptr;
};

TEST_F(FilmPlayerTest, ResetKeepsOneChildPlayerThatDoesNotPlayOnItsOwn) {
    ASSERT_NE(film->player.Get(), nullptr);
    EXPECT_EQ(film->player->gameObject().name, "Film Player");
    EXPECT_EQ(&film->player->transform().parent()->gameObject(), &film->gameObject());
    EXPECT_FALSE(film->player->playOnAwake);
    film->Reset();
    EXPECT_EQ(film->transform().childCount(), 1);

    // A child made beforehand is the one used.
    auto& other = GameObject::Create("Other");
    auto& own = GameObject::Create("Film Player", &other.transform()).AddComponent<VideoPlayer>();
    auto& second = other.AddComponent<FilmPlayer>();
    second.SetEnabled(false);
    second.Reset();
    EXPECT_EQ(second.player.Get(), &own);
    EXPECT_EQ(Engine::GetService<IFilmPlayer>(), film);
}

TEST_F(FilmPlayerTest, AFilmPlaysFromTheStreamingFolderToItsEndAndCallsBackOnce) {
    int calls = 0;
    film->PlayFilmWith("intro.mp4", Count(calls), false);
    const std::string expected =
        (std::filesystem::absolute(Zentrok::AssetSchedule::StreamingAssetsPath()).lexically_normal() / "Films")
            .string() +
        "/intro.mp4";
    EXPECT_EQ(Video().url, expected);
    EXPECT_EQ(State(), "preparing");
    host().Steps(2);
    EXPECT_TRUE(Video().isPlaying());
    EXPECT_EQ(State(), "playing");
    host().Steps(29);
    EXPECT_EQ(calls, 0);
    host().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Video().isPlaying());
    EXPECT_FALSE(Video().isPrepared());
    EXPECT_EQ(StateDump::Capture()["film"],
              StateDump::Json({{"state", "idle"}, {"film", "intro.mp4"}, {"skippable", false}}));
    host().RunFor(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ends(), 1u);
}

TEST_F(FilmPlayerTest, ASkippableFilmEndsOnTheFirstKeyOrTouch) {
    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"key", [] { Input::PressKey(KeyCode::Space); }},
        {"back key", [] { Input::PressBack(); }},
        {"touch",
         [] {
             Pointer::Tap(Vector2{540, 960});
         }},
    };
    for (const auto& [what, press] : presses) {
        SCOPED_TRACE(what);
        int calls = 0;
        film->PlayFilmWith("intro.mp4", Count(calls), true);
        host().Steps(5);
        ASSERT_TRUE(Video().isPlaying());
        press();
        host().Step();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Video().isPlaying());
        // Once stopped, a key is only a key: the callback kept for the next end does not run again.
        press();
        host().RunFor(2);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Ends(), 0u);
}

TEST_F(FilmPlayerTest, AFilmThatIsNotSkippableIgnoresKeys) {
    int calls = 0;
    film->PlayFilmWith("short.mp4", Count(calls), false);
    host().Steps(3);
    Input::PressKey(KeyCode::Return);
    Pointer::Tap(Vector2{540, 960});
    host().Steps(3);
    EXPECT_TRUE(Video().isPlaying());
    EXPECT_EQ(calls, 0);
    host().RunFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ends(), 1u);
}

TEST_F(FilmPlayerTest, APlayerErrorIsLoggedAndRunsNoCallback) {
    int calls = 0;
    film->PlayFilmWith("missing.mp4", Count(calls), true);
    host().RunFor(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(State(), "idle");
    EXPECT_TRUE(Log::Contains("VideoPlayerError\nvideo '" + Video().url + "' is not in the media manifest"));
}

TEST_F(FilmPlayerTest, ASceneSwitchStopsTheFilmWithoutItsCallback) {
    int calls = 0;
    film->PlayFilmWith("intro.mp4", Count(calls), true);
    host().Steps(5);
    ASSERT_TRUE(Video().isPlaying());
    Engine::SwitchScene("Main");
    EXPECT_FALSE(Video().isPlaying());
    EXPECT_EQ(State(), "idle");
    Input::PressKey(KeyCode::Space);
    host().RunFor(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Ends(), 0u);
}

TEST_F(FilmPlayerTest, ANewFilmReplacesThePlayingOneAndItsCallback) {
    int first = 0;
    int second = 0;
    film->PlayFilmWith("intro.mp4", Count(first), false);
    host().Steps(10);
    film->PlayFilmWith("short.mp4", Count(second), false);
    host().RunFor(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Ends(), 1u);
}

TEST_F(FilmPlayerTest, AFilmOutsideTheFilmsFolderIsRefused) {
    int calls = 0;
    film->PlayFilmWith("intro.mp4", Count(calls), false);
    const std::string absolute = assets.Path() + "/film.mp4";
    for (const std::string& url : {std::string("../manifest.json"), absolute, std::string("a/../../b.mp4")}) {
        SCOPED_TRACE(url);
        EXPECT_THROW(film->PlayFilmWith(url, {}, true), ArgumentError);
    }
    // The film in progress goes on, with its own callback.
    EXPECT_FALSE(film->skippable);
    host().RunFor(2);
    EXPECT_EQ(calls, 1);
}

} // namespace
