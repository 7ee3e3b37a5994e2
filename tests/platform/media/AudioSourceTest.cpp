#include "platform/media/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/media/AudioListener.h"
#include "platform/media/MediaLog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"

#include <fstream>

using namespace platform;

namespace {

class AudioSourceTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        HostOptions o;
        o.assetsFolder = testing_support::Fixture("platform/assets");
        o.setup = [] {
            SceneManager::Register("Main", [] {
                auto& music = GameObject::Create("Music");
                auto& s = music.AddComponent<AudioSource>();
                s.clip = Resources::Load<AudioClip>("audio/theme");
                s.loop = true;
            });
        };
        Boot(o);
        go = &GameObject::Create("Speaker");
        source = &go->AddComponent<AudioSource>();
        theme = Resources::Load<AudioClip>("audio/theme");
        meow = Resources::Load<AudioClip>("audio/meow");
        ASSERT_TRUE(theme && meow);
    }
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> theme;
    std::shared_ptr<AudioClip> meow;
};

TEST_F(AudioSourceTest, ClipsComeFromTheManifestWithTheirLengths) {
    EXPECT_DOUBLE_EQ(theme->length, 2.0);
    EXPECT_EQ(meow->name, "meow");
    EXPECT_EQ(meow->path, "audio/meow");
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheSceneMusic) {
    auto* music = SceneManager::GetActiveScene().GetRootGameObjects().front()->GetComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying());
    auto plays = MediaLog::OfKind(MediaEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].source, "Music");
    EXPECT_EQ(plays[0].clip, "theme");
    // Looping: still playing well past its length, time wrapped.
    host().Steps(75);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsAreRecordedWithClipVolumeAndFrame) {
    host().Steps(3);
    source->volume = 0.8f;
    source->PlayOneShot(meow, 0.5f);
    source->mute = true;
    source->PlayOneShot(meow);
    auto shots = MediaLog::OfKind(MediaEventKind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "meow");
    EXPECT_EQ(shots[0].source, "Speaker");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
    EXPECT_EQ(shots[0].frame, 3);
    EXPECT_FALSE(shots[0].muted);
    EXPECT_TRUE(shots[1].muted);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "meow"), 2u);

    // A one-shot plays for its clip's length.
    EXPECT_TRUE(source->isPlaying());
    host().Steps(14);
    EXPECT_TRUE(source->isPlaying());
    host().Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NonLoopingClipStopsAtItsLength) {
    source->clip = theme;
    source->Play();
    host().Steps(59);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 59.0 / 30.0, 1e-9);
    host().Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    auto ends = MediaLog::OfKind(MediaEventKind::End);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].frame, 60);
}

TEST_F(AudioSourceTest, PitchSpeedsUpAndTimeScaleDoesNot) {
    source->clip = theme;
    source->pitch = 2;
    Time::timeScale = 0;
    source->Play();
    host().Steps(30);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndStopRewinds) {
    source->clip = theme;
    source->Play();
    host().Steps(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    host().Steps(30);
    EXPECT_NEAR(source->time(), 0.2, 1e-9);
    source->UnPause();
    host().Steps(3);
    EXPECT_NEAR(source->time(), 0.3, 1e-9);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.0);

    std::vector<MediaEventKind> kinds;
    for (const auto& r : MediaLog::Records()) {
        if (r.source == "Speaker") {
            kinds.push_back(r.kind);
        }
    }
    EXPECT_EQ(kinds, (std::vector<MediaEventKind>{MediaEventKind::Play, MediaEventKind::Pause, MediaEventKind::UnPause,
                                                  MediaEventKind::Stop}));
}

TEST_F(AudioSourceTest, ListenerPauseStopsTheClock) {
    source->clip = theme;
    source->Play();
    AudioListener::pause = true;
    host().Steps(10);
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    AudioListener::pause = false;
    host().Steps(3);
    EXPECT_NEAR(source->time(), 0.1, 1e-9);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStops) {
    source->clip = theme;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(MediaLog::Count(MediaEventKind::Stop), 1u);
    source->PlayOneShot(meow);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot), 0u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot play a disabled audio source"));
    source->PlayOneShot(nullptr);
}

TEST_F(AudioSourceTest, RecordsGoToJsonAndResetWithTheWorld) {
    source->PlayOneShot(meow, 0.25f);
    auto json = MediaLog::ToJson();
    ASSERT_EQ(json.size(), 2u); // the scene music, then the one-shot
    EXPECT_EQ(json[1]["kind"], "oneShot");
    EXPECT_EQ(json[1]["clip"], "meow");
    EXPECT_FLOAT_EQ(json[1]["volume"].get<float>(), 0.25f);
    host().Teardown();
    EXPECT_TRUE(MediaLog::Records().empty());
}

struct ManifestCase {
    const char* what;
    const char* manifest;
    const char* path;
    const char* message;
};

TEST(MediaManifest, BadEntriesNameTheirPath) {
    const ManifestCase cases[] = {
        {"audio without length", R"({"audio": [{"path": "a/x"}]})", "a/x", "audio 'a/x' needs \"length\""},
        {"negative length", R"({"audio": [{"path": "a/x", "length": -1}]})", "a/x", "audio 'a/x' needs"},
        {"video length as text", R"({"video": [{"path": "v/x", "length": "1"}]})", "v/x", "video 'v/x' needs"},
        {"video width zero", R"({"video": [{"path": "v/x", "length": 1, "width": 0}]})", "v/x",
         "video 'v/x': \"width\" must be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir assets;
        std::ofstream(assets.Path() + "/manifest.json") << c.manifest;
        platform::Log::SetEchoLevel(LogLevel::None);
        HostOptions o;
        o.assetsFolder = assets.Path();
        o.dataFolder = assets.Path();
        Host host(o);
        host.Boot();
        try {
            Resources::LoadAny(c.path);
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
