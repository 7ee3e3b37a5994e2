#include "platform/media/VideoPlayer.h"
#include "platform/core/Time.h"
#include "platform/media/MediaLog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/media/StandInWorld.h"

#include <filesystem>

using namespace platform;

namespace {

class VideoPlayerTest : public testing_support::StandInWorld {
protected:
    void SetUp() override {
        StandInWorld::SetUp();
        go = &GameObject::Create("Screen");
        player = &go->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        heard_ += player->prepareCompleted.Subscribe([this](VideoPlayer&) { heard.push_back("prepared@" + Frame()); });
        heard_ += player->loopPointReached.Subscribe([this](VideoPlayer&) { heard.push_back("end@" + Frame()); });
        heard_ += player->errorReceived.Subscribe(
            [this](VideoPlayer&, const std::string& m) { heard.push_back("error@" + Frame() + ": " + m); });
    }
    static std::string Frame() { return std::to_string(Time::frameCount); }

    ConnectionBag heard_;
    GameObject* go = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<std::string> heard;
};

TEST_F(VideoPlayerTest, PrepareCompletesAfterTheSetNumberOfFramesNeverInsideTheCall) {
    struct Case {
        int frames;
        int expectedAfter; // frames after the call
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        player->Stop();
        heard.clear();
        VideoPlayer::SetPrepareFrames(c.frames);
        player->url = "video/intro";
        const long start = Time::frameCount;
        player->Prepare();
        EXPECT_FALSE(player->isPrepared());
        EXPECT_TRUE(player->isPreparing());
        EXPECT_TRUE(heard.empty());
        host().Steps(c.expectedAfter - 1);
        EXPECT_FALSE(player->isPrepared());
        EXPECT_TRUE(player->isPreparing());
        host().Step();
        EXPECT_TRUE(player->isPrepared());
        EXPECT_FALSE(player->isPreparing());
        EXPECT_EQ(heard, (std::vector<std::string>{"prepared@" + std::to_string(start + c.expectedAfter)}));
    }
    EXPECT_DOUBLE_EQ(player->length(), 1.0);
}

TEST_F(VideoPlayerTest, PrepareFramesDefaultToTwoAndResetWithTheWorld) {
    EXPECT_EQ(VideoPlayer::PrepareFrames(), 2);
    VideoPlayer::SetPrepareFrames(7);
    EXPECT_THROW(VideoPlayer::SetPrepareFrames(-1), ArgumentError);
    host().Teardown();
    EXPECT_EQ(VideoPlayer::PrepareFrames(), 2);
}

TEST_F(VideoPlayerTest, PlayPreparesThenRunsToTheEnd) {
    player->clip = Resources::Load<VideoClip>("video/intro");
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared());
    host().Steps(2);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    host().Steps(29);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(heard.size() == 1u);
    host().Step(); // one second of playback
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared@2", "end@32"}));

    std::vector<MediaEventKind> kinds;
    for (const auto& r : MediaLog::Records()) {
        kinds.push_back(r.kind);
    }
    EXPECT_EQ(kinds, (std::vector<MediaEventKind>{MediaEventKind::VideoPrepared, MediaEventKind::VideoPlay,
                                                  MediaEventKind::VideoEnd}));
    // Playing again after the end starts over.
    player->Play();
    host().Step();
    EXPECT_NEAR(player->time(), 1.0 / 30.0, 1e-9);
}

TEST_F(VideoPlayerTest, AFileUnderTheAssetsFolderPlaysTheVideoOfItsPathThere) {
    const std::string assets = std::filesystem::absolute(Resources::AssetsFolder()).lexically_normal().string();
    struct Case {
        std::string url;
        bool found;
    };
    const Case cases[] = {
        {assets + "/video/intro", true},          {"file://" + assets + "/video/intro", true},
        {assets + "/video/../video/intro", true}, {assets + "/../video/intro", false},
        {assets + "/video/none", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        player->Stop();
        heard.clear();
        player->url = c.url;
        player->Prepare();
        host().Steps(2);
        EXPECT_EQ(player->isPrepared(), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(player->length(), 1.0);
        } else {
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_NE(heard[0].find("is not in the media manifest"), std::string::npos);
        }
    }
}

TEST_F(VideoPlayerTest, LoopingVideoRaisesTheLoopPointEveryTime) {
    player->url = "video/loop"; // half a second
    player->isLooping = true;
    player->Play();
    host().Steps(2 + 45);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared@2", "end@17", "end@32", "end@47"}));
    EXPECT_NEAR(player->time(), 0.0, 1e-6);
}

TEST_F(VideoPlayerTest, PauseHoldsAndStopReleases) {
    player->url = "video/intro";
    player->Play();
    host().Steps(2 + 6);
    player->Pause();
    host().Steps(10);
    EXPECT_NEAR(player->time(), 0.2, 1e-9);
    EXPECT_TRUE(player->isPrepared());
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::VideoStop), 1u);
}

struct ErrorCase {
    const char* what;
    std::function<void(VideoPlayer&)> arrange;
    const char* message;
};

TEST_F(VideoPlayerTest, ErrorsArriveWhenPreparingWouldHaveFinished) {
    const ErrorCase cases[] = {
        {"path missing from the manifest", [](VideoPlayer& p) { p.url = "video/none"; },
         "video 'video/none' is not in the media manifest"},
        {"no clip and no url", [](VideoPlayer& p) { p.url.clear(); },
         "VideoPlayer on 'Screen' has neither a clip nor a url"},
        {"scripted failure",
         [](VideoPlayer& p) {
             p.url = "video/intro";
             VideoPlayer::FailNextPrepare("decoder lost");
         },
         "decoder lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.arrange(*player);
        const long start = Time::frameCount;
        player->Play();
        host().Steps(2);
        EXPECT_EQ(heard, (std::vector<std::string>{"error@" + std::to_string(start + 2) + ": " + c.message}));
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPreparing());
        EXPECT_EQ(MediaLog::OfKind(MediaEventKind::VideoError).back().detail, c.message);
    }
    // A scripted failure is used once.
    heard.clear();
    player->url = "video/intro";
    player->Play();
    host().Steps(2);
    EXPECT_TRUE(player->isPrepared());
}

TEST_F(VideoPlayerTest, FramesPaintTheTargetTexture) {
    player->targetTexture = std::make_shared<RenderTexture>(8, 4);
    player->url = "video/intro";
    player->Play();
    host().Steps(2);
    auto clip = Resources::Load<VideoClip>("video/intro");
    EXPECT_EQ(clip->width, 640);
    EXPECT_EQ(clip->height, 360);
    Color first = player->targetTexture->GetPixel(7, 3);
    EXPECT_NEAR(first.r, clip->tint.r * 0.75f, 0.01f);
    EXPECT_EQ(player->targetTexture->GetPixel(0, 0), first);
    host().Steps(30);
    Color last = player->targetTexture->GetPixel(3, 2);
    EXPECT_NEAR(last.g, clip->tint.g, 0.01f);
    EXPECT_FLOAT_EQ(last.a, 1.0f);
    // Different videos look different.
    EXPECT_NE(VideoClip::TintFor("video/intro"), VideoClip::TintFor("video/loop"));
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsWhenActivated) {
    auto& other = GameObject::Create("Other");
    other.SetActive(false);
    auto& p = other.AddComponent<VideoPlayer>();
    p.url = "video/loop";
    EXPECT_FALSE(p.isPlaying());
    other.SetActive(true);
    EXPECT_TRUE(p.isPlaying());
    other.SetActive(false);
    EXPECT_FALSE(p.isPlaying());
}

} // namespace
