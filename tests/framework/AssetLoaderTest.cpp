#include "framework/AssetLoader.h"

#include "framework/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"

using namespace platform;
using Zentrok::AssetSchedule;
using Zentrok::AudioType;
using Zentrok::Engine;
using Zentrok::IAssetLoader;
using Zentrok::LoadMethod;
using Zentrok::GameService::AssetLoader;

namespace {

class AssetLoaderTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty();
        auto sprite = std::make_shared<Sprite>("bg01");
        Resources::Add("Story/BG/bg01", sprite);
        loader = &GameObject::Create("AssetLoader").AddComponent<AssetLoader>();
        Log::Clear();
    }

    // Steps until `done` holds, at most `frames` frames; returns the frames taken.
    int StepsUntil(const std::function<bool()>& done, int frames = 10) {
        for (int i = 1; i <= frames; ++i) {
            host().Step();
            if (done()) {
                return i;
            }
        }
        return -1;
    }

    AssetLoader* loader = nullptr;
};

TEST_F(AssetLoaderTest, SchedulesFromTheBuilders) {
    struct Case {
        std::shared_ptr<AssetSchedule> schedule;
        LoadMethod method;
        std::string uri;
        std::string assetName;
    };
    const Case cases[] = {
        {AssetSchedule::BuildAssetBundleSchedule("http://x/b", "role"), LoadMethod::AssetBundle, "http://x/b", "role"},
        {AssetSchedule::BuildStreamingSchedule("b/roles", "role"), LoadMethod::Streaming,
         AssetSchedule::StreamingAssetsPath() + "/b/roles", "role"},
        {AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"), LoadMethod::Resources, "Story/BG/bg01",
         "Resources.Story/BG/bg01"},
        {AssetSchedule::BuildStringSchedule("http://x/t"), LoadMethod::String, "http://x/t", ""},
        {AssetSchedule::BuildTextureSchedule("http://x/p"), LoadMethod::Texture, "http://x/p", ""},
        {AssetSchedule::BuildAudioSchedule("http://x/s", AudioType::OGGVORBIS), LoadMethod::Audio, "http://x/s",
         "OGGVORBIS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(c.schedule->Method(), c.method);
        EXPECT_EQ(c.schedule->Uri(), c.uri);
        EXPECT_EQ(c.schedule->AssetName(), c.assetName);
        EXPECT_EQ(c.schedule->Progress(), 0) << "no load has started";
    }
    EXPECT_EQ(cases[5].schedule->AudioType(), AudioType::OGGVORBIS);
}

TEST_F(AssetLoaderTest, RegistersWhileEnabled) {
    EXPECT_EQ(Engine::GetService<IAssetLoader>(), loader);
    loader->SetEnabled(false);
    EXPECT_EQ(Engine::GetService<IAssetLoader>(), nullptr);
}

TEST_F(AssetLoaderTest, ResourceArrivesOnALaterFrameAndTheRecordGoes) {
    auto schedule = AssetSchedule::BuildResourcesSchedule("Story/BG/bg01");
    std::shared_ptr<Sprite> got;
    int calls = 0;
    loader->LoadAssetAsyncWith<Sprite>(schedule, [&](std::shared_ptr<Sprite> s) {
        got = std::move(s);
        ++calls;
    });
    EXPECT_EQ(calls, 0) << "never inside the call";
    ASSERT_EQ(loader->RunningSchedules().count(schedule), 1u);
    EXPECT_EQ(loader->RunningSchedules().at(schedule), "Sprite");
    EXPECT_GT(StepsUntil([&] { return calls > 0; }), 0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name, "bg01");
    EXPECT_FLOAT_EQ(schedule->Progress(), 1);
    EXPECT_TRUE(loader->RunningSchedules().empty());
    host().Steps(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(AssetLoaderTest, AMissOrAnotherTypeGivesNullAndTheLogLine) {
    const std::pair<const char*, bool> cases[] = {{"Story/BG/missing", true}, {"Story/BG/bg01", false}};
    for (const auto& [path, asSprite] : cases) {
        SCOPED_TRACE(path);
        Log::Clear();
        bool called = false;
        std::shared_ptr<Asset> got = std::make_shared<TextAsset>("placeholder", "");
        auto schedule = AssetSchedule::BuildResourcesSchedule(path);
        if (asSprite) {
            loader->LoadAssetAsyncWith<Sprite>(schedule, [&](std::shared_ptr<Sprite> s) {
                got = s;
                called = true;
            });
        } else {
            // A sprite lies there, but an audio clip was asked for.
            loader->LoadAssetAsyncWith<AudioClip>(schedule, [&](std::shared_ptr<AudioClip> c) {
                got = c;
                called = true;
            });
        }
        EXPECT_GT(StepsUntil([&] { return called; }), 0);
        EXPECT_EQ(got, nullptr);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, std::string("Resource 對象不存在: ") + path));
    }
}

TEST_F(AssetLoaderTest, TwoRequestsForOnePathLoadTwice) {
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"),
                                           [&](std::shared_ptr<Sprite> s) { calls += s ? 1 : 100; });
    }
    EXPECT_EQ(loader->RunningSchedules().size(), 2u);
    host().Steps(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetLoaderTest, MethodsWithoutAnAssetLoadThrowAndStayRecorded) {
    const std::pair<std::shared_ptr<AssetSchedule>, const char*> cases[] = {
        {AssetSchedule::BuildStringSchedule("http://x/t"), "未定義的方法: String"},
        {AssetSchedule::BuildTextureSchedule("http://x/p"), "未定義的方法: Texture"},
        {AssetSchedule::BuildAudioSchedule("http://x/s", AudioType::WAV), "未定義的方法: Audio"},
    };
    bool called = false;
    for (const auto& [schedule, message] : cases) {
        try {
            loader->LoadAssetAsyncWith<Sprite>(schedule, [&](std::shared_ptr<Sprite>) { called = true; });
            ADD_FAILURE() << message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message);
        }
        EXPECT_EQ(loader->RunningSchedules().count(schedule), 1u);
    }
    host().Steps(3);
    EXPECT_FALSE(called);
}

TEST_F(AssetLoaderTest, BundlesAndFetchesLogTheirErrorsAndDeliverNothing) {
    int calls = 0;
    loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildAssetBundleSchedule("http://x/roles", "role"),
                                       [&](std::shared_ptr<Sprite> s) { calls += s ? 100 : 1; });
    loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildStreamingSchedule("roles", "role"),
                                       [&](std::shared_ptr<Sprite> s) { calls += s ? 100 : 1; });
    loader->LoadStringAsyncWith(AssetSchedule::BuildStringSchedule("http://x/t"),
                                [&](std::string text) { calls += text.empty() ? 1 : 100; });
    loader->LoadTexture2DAsyncWith(AssetSchedule::BuildTextureSchedule("http://x/p"),
                                   [&](std::shared_ptr<Texture> t) { calls += t ? 100 : 1; });
    loader->LoadAudioClipAsyncWith(AssetSchedule::BuildAudioSchedule("http://x/s", AudioType::MPEG),
                                   [&](std::shared_ptr<AudioClip> c) { calls += c ? 100 : 1; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(loader->RunningSchedules().size(), 5u);
    host().Steps(3);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(loader->RunningSchedules().empty());
    const std::vector<std::string> lines = {"LoadAssetBundleAsync 錯誤\n",
                                            "Asset Bundle 對象不存在: http://x/roles",
                                            "Asset Bundle 對象不存在: " + AssetSchedule::StreamingAssetsPath() +
                                                "/roles",
                                            "LoadStringAssetAsync 錯誤\n",
                                            "LoadTextureAssetAsync 錯誤\n",
                                            "LoadAudioAssetAsync 錯誤\n"};
    for (const auto& line : lines) {
        EXPECT_TRUE(Log::Contains(LogLevel::Error, line)) << line;
    }
}

TEST_F(AssetLoaderTest, DisablingTheLoaderDropsRunningLoads) {
    bool called = false;
    loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"),
                                       [&](std::shared_ptr<Sprite>) { called = true; });
    loader->SetEnabled(false);
    host().Steps(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

TEST_F(AssetLoaderTest, AThrowingCallbackIsLoggedAndLeavesNoRecord) {
    loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"),
                                       [](std::shared_ptr<Sprite>) { throw std::runtime_error("caller broke"); });
    host().Steps(3);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "caller broke"));
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

TEST_F(AssetLoaderTest, ANullCallbackIsRefusedAtTheCall) {
    EXPECT_THROW(loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"), {}),
                 ArgumentError);
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

} // namespace
