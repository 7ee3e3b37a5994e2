/*
 * Checks the asset loader from the request to the callback. A schedule built by AssetSchedule
 * names the method, address and asset; the loader records it as running, works across frames, then
 * calls back and drops the record. The first fixture uses resources held in memory, while the
 * second adds files, zip bundles and a loopback server. Log lines are part of the contract, so
 * both fixtures clear the log after booting. Results arrive while the host steps, so a test has to
 * step frames before it looks at them.
 */
#include "framework/services/AssetLoader.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/media/AudioClip.h"
#include "platform/net/WebRequest.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

using namespace platform;
using Zentrok::AssetSchedule;
using Zentrok::AudioType;
using Zentrok::Engine;
using Zentrok::IAssetLoader;
using Zentrok::LoadMethod;
using Zentrok::GameService::AssetLoader;

namespace {

// The sprite is added straight to Resources, so these tests need no files and no network. The
// loader is created after the boot, since it lives on an object in the scene.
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
        // A frame is stepped before the first check, so the smallest result is 1 and a condition
        // that already holds still costs a frame. The -1 on failure is why callers test for a
        // value above 0.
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
    // The asset name is not always given by the caller. Resources put "Resources." before the
    // path, audio stores the name of its type, and strings and textures leave it empty. Streaming
    // changes the address instead, setting the streaming assets folder before the relative path.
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
    // Index 5 is the audio row above; a row inserted before it would shift the index.
    EXPECT_EQ(cases[5].schedule->AudioType(), AudioType::OGGVORBIS);
}

TEST_F(AssetLoaderTest, RegistersWhileEnabled) {
    EXPECT_EQ(Engine::GetService<IAssetLoader>(), loader);
    // Disabling the component withdraws the service, so a lookup gives null rather than a loader
    // that is switched off.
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
    // Records are keyed by the schedule object itself, and the value is the name of the requested
    // type.
    ASSERT_EQ(loader->RunningSchedules().count(schedule), 1u);
    EXPECT_EQ(loader->RunningSchedules().at(schedule), "Sprite");
    EXPECT_GT(StepsUntil([&] { return calls > 0; }), 0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name, "bg01");
    EXPECT_FLOAT_EQ(schedule->Progress(), 1);
    EXPECT_TRUE(loader->RunningSchedules().empty());
    // Extra frames after delivery would reveal a second call.
    host().Steps(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(AssetLoaderTest, AMissOrAnotherTypeGivesNullAndTheLogLine) {
    // The flag chooses the requested type. The first path has no resource at all; the second has a
    // sprite but is asked for as an audio clip. Both end in the same null and the same log line.
    const std::pair<const char*, bool> cases[] = {{"Story/BG/missing", true}, {"Story/BG/bg01", false}};
    for (const auto& [path, asSprite] : cases) {
        SCOPED_TRACE(path);
        Log::Clear();
        bool called = false;
        // Starts non-null, so a null afterwards must have come through the callback.
        std::shared_ptr<Asset> got = std::make_shared<TextAsset>("placeholder", "");
        auto schedule = AssetSchedule::BuildResourcesSchedule(path);
        if (asSprite) {
            loader->LoadAssetAsyncWith<Sprite>(schedule, [&](const std::shared_ptr<Sprite>& s) {
                got = s;
                called = true;
            });
        } else {
            // A sprite lies there, but an audio clip was asked for.
            loader->LoadAssetAsyncWith<AudioClip>(schedule, [&](const std::shared_ptr<AudioClip>& c) {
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
        // A null result would add 100, so a total of 2 means two calls that each brought a sprite.
        // Each request builds its own schedule, which is why one path gives two records.
        loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"),
                                           [&](const std::shared_ptr<Sprite>& s) { calls += s ? 1 : 100; });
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
            // The record is entered before the unsupported method is found, so the exception
            // leaves it in RunningSchedules. Callers that catch the error should expect the entry
            // to remain.
            loader->LoadAssetAsyncWith<Sprite>(schedule, [&](const std::shared_ptr<Sprite>&) { called = true; });
            // Reached when nothing was thrown; the message tells which case it was.
            ADD_FAILURE() << message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message);
        }
        EXPECT_EQ(loader->RunningSchedules().count(schedule), 1u);
    }
    host().Steps(3);
    EXPECT_FALSE(called);
}

TEST_F(AssetLoaderTest, DisablingTheLoaderDropsRunningLoads) {
    bool called = false;
    loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"),
                                       [&](const std::shared_ptr<Sprite>&) { called = true; });
    // Disabled before a frame has run, so the load is still pending. It must end without a
    // callback, and its record must go too.
    loader->SetEnabled(false);
    host().Steps(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

TEST_F(AssetLoaderTest, AThrowingCallbackIsLoggedAndLeavesNoRecord) {
    // The exception comes out of the callback during a frame, not out of the request. It ends up
    // in the log by its message, and the record is removed all the same.
    loader->LoadAssetAsyncWith<Sprite>(
        AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"),
        [](const std::shared_ptr<Sprite>&) { throw std::runtime_error("caller broke"); });
    host().Steps(3);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "caller broke"));
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

TEST_F(AssetLoaderTest, ANullCallbackIsRefusedAtTheCall) {
    // The empty braces make an empty std::function. It is refused before the schedule is recorded,
    // unlike the unsupported methods above, whose records stay.
    EXPECT_THROW(loader->LoadAssetAsyncWith<Sprite>(AssetSchedule::BuildResourcesSchedule("Story/BG/bg01"), {}),
                 ArgumentError);
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

// Bundles, files and fetches by address: an assets folder of the test's own, a bundle made here, and a
// server on the loopback address that the test starts and that stops by itself.
class AssetLoaderFetchTest : public testing_support::GameWorld {
protected:
    // The folder and its manifest are written before Boot, which is given that folder. The
    // manifest's length of 2.5 for "theme" is what the audio download test expects later; the
    // "theme" inside the bundle has 3.5, so the two sources can be told apart.
    void SetUp() override {
        GameWorld::SetUp();
        std::filesystem::create_directories(Assets() + "/StreamingAssets");
        WriteFile(Assets() + "/manifest.json", R"({"audio": [{"path": "Audio/BGM/theme", "length": 2.5}]})");
        HostOptions o;
        o.assetsFolder = Assets();
        o.setup = [] { SceneManager::Register("Main", [] {}); };
        Boot(o);
        loader = &GameObject::Create("AssetLoader").AddComponent<AssetLoader>();
        Log::Clear();
    }

    std::string Assets() const { return folder.Path() + "/assets"; }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A 2x1 picture: red, then blue.
    static std::string Png() {
        RenderTexture picture(2, 1);
        picture.SetPixel(0, 0, Color::red());
        picture.SetPixel(1, 0, Color::blue());
        const std::vector<std::uint8_t> bytes = PngWriter::Encode(picture);
        // The string serves as a byte container. Building it from iterators keeps zero bytes,
        // which a C string would cut at.
        return std::string(bytes.begin(), bytes.end());
    }

    // A bundle of a sprite, a text, a picture and a sound, as a zip archive's bytes.
    std::string Bundle() const {
        const std::string path = folder.Path() + "/made.bundle";
        // ZIP_EXCL makes zip_open fail on an existing file, so an archive from an earlier call has
        // to go first.
        std::filesystem::remove(path);
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
        EXPECT_NE(archive, nullptr);
        // The inner manifest gives each asset a path to ask for and, where it has content, the
        // file that holds it. The sprite and the sound are described by the manifest alone.
        const std::map<std::string, std::string> files = {
            {"manifest.json", R"({"sprite": [{"path": "role", "width": 64, "height": 32, "color": "#FF0000"}],
                                  "text": [{"path": "intro", "file": "texts/intro.txt"}],
                                  "texture": [{"path": "photo", "file": "photo.png"}],
                                  "audio": [{"path": "theme", "length": 3.5}]})"},
            {"texts/intro.txt", "Once upon a temple"},
            {"photo.png", Png()},
        };
        // The archive reads its sources when it closes: the texts must live until then.
        std::vector<std::string> keep;
        // Room is reserved for all entries, because growing the vector would move the strings. A
        // short string holds its bytes inside the object, so a pointer already given to the
        // archive would then dangle.
        keep.reserve(files.size());
        for (const auto& [name, content] : files) {
            keep.push_back(content);
            // The final 0 tells libzip not to free the buffer, which stays owned by `keep`.
            zip_source_t* source = zip_source_buffer(archive, keep.back().data(), keep.back().size(), 0);
            zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        }
        // Closing writes the archive to disk; reading the file back has to come after it.
        EXPECT_EQ(zip_close(archive), 0);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A loopback port nothing listens on.
    static int ClosedPort() {
        // Binding to port 0 lets the system choose a free port, and getsockname reads which one it
        // was. The socket never listens and is closed before the number is returned, so a
        // connection to that port is refused.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "no loopback port";
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        close(fd);
        return ntohs(address.sin_port);
    }

    // Steps frames until `done`, giving the worker real time between them; at most 10 s of wall time.
    void StepUntil(const std::function<bool()>& done) {
        // The limit is real time, not frames, because requests run on a worker while the host's
        // clock moves only with the steps. The condition is tested before the first step, so one
        // that already holds costs no frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            host().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(done()) << "no answer within 10 s";
    }

    // Loads one bundle asset as a T; returns it after the callback ran on a later frame.
    template <typename T> std::shared_ptr<T> LoadFromBundle(const std::shared_ptr<AssetSchedule>& schedule) {
        std::shared_ptr<T> got;
        bool called = false;
        loader->LoadAssetAsyncWith<T>(schedule, [&](std::shared_ptr<T> asset) {
            got = std::move(asset);
            called = true;
        });
        EXPECT_FALSE(called) << "never inside the call";
        // The record exists while the load runs and is gone once the callback has been made. The
        // later check wants the whole table empty, so no other load may be running when this
        // helper is called.
        EXPECT_EQ(loader->RunningSchedules().count(schedule), 1u);
        StepUntil([&] { return called; });
        EXPECT_TRUE(loader->RunningSchedules().empty());
        return got;
    }

    // Holds the assets, the bundles and the loose files of one test, all below a single temporary
    // folder.
    testing_support::TempDir folder;
    AssetLoader* loader = nullptr;
};

TEST_F(AssetLoaderFetchTest, StreamingBundlesGiveEveryKindOfAsset) {
    // One archive serves all four types, each requested by the path in its manifest rather than by
    // its file name.
    WriteFile(Assets() + "/StreamingAssets/roles.bundle", Bundle());
    auto sprite = LoadFromBundle<Sprite>(AssetSchedule::BuildStreamingSchedule("roles.bundle", "role"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, Vector2(64, 32));
    EXPECT_EQ(sprite->tint, Color::red());
    auto text = LoadFromBundle<TextAsset>(AssetSchedule::BuildStreamingSchedule("roles.bundle", "intro"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Once upon a temple");
    auto photo = LoadFromBundle<RenderTexture>(AssetSchedule::BuildStreamingSchedule("roles.bundle", "photo"));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width, 2);
    // Pixel (1, 0) is the blue half of the picture, so the image was decoded and its columns kept
    // their order.
    EXPECT_EQ(photo->GetPixel(1, 0), Color::blue());
    auto sound = LoadFromBundle<AudioClip>(AssetSchedule::BuildStreamingSchedule("roles.bundle", "theme"));
    ASSERT_NE(sound, nullptr);
    EXPECT_DOUBLE_EQ(sound->length, 3.5);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    // Of another type: null, and no line (the asset was found).
    EXPECT_EQ(LoadFromBundle<AudioClip>(AssetSchedule::BuildStreamingSchedule("roles.bundle", "role")), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
    // A name the bundle doesn't hold is logged, in contrast to the type mismatch just above, which
    // gives null silently.
    EXPECT_EQ(LoadFromBundle<Sprite>(AssetSchedule::BuildStreamingSchedule("roles.bundle", "villain")), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Asset 對象不存在: villain"));
}

TEST_F(AssetLoaderFetchTest, AMissingOrBrokenBundleFileIsNoBundle) {
    WriteFile(Assets() + "/StreamingAssets/broken.bundle", "this is no zip archive");
    for (const char* file : {"absent.bundle", "broken.bundle"}) {
        SCOPED_TRACE(file);
        // Cleared for each file, so the second case can't pass on the first one's log lines.
        Log::Clear();
        auto schedule = AssetSchedule::BuildStreamingSchedule(file, "role");
        EXPECT_EQ(LoadFromBundle<Sprite>(schedule), nullptr);
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "Asset Bundle 對象不存在: " + schedule->Uri()));
        EXPECT_FALSE(Log::Contains(LogLevel::Error, "LoadAssetBundleAsync")) << "no download was made";
        // A failed load still finishes at full progress, so 1 means done, not successful.
        EXPECT_FLOAT_EQ(schedule->Progress(), 1);
    }
}

TEST_F(AssetLoaderFetchTest, DownloadedBundlesFromAServerAndFromFiles) {
    const std::string bundle = Bundle();
    WriteFile(folder.Path() + "/local.bundle", bundle);
    testing_support::LoopbackHttpServer server({{"/roles.bundle", {200, bundle}}, {"/gone.bundle", {404, "gone"}}});
    auto sprite = LoadFromBundle<Sprite>(AssetSchedule::BuildAssetBundleSchedule(server.Url("/roles.bundle"), "role"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, Vector2(64, 32));
    // A file address goes through the download method as well, and needs no server.
    auto text = LoadFromBundle<TextAsset>(
        AssetSchedule::BuildAssetBundleSchedule("file://" + folder.Path() + "/local.bundle", "intro"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Once upon a temple");
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

    // An error status is an answer, not a network error: its body is simply no bundle.
    EXPECT_EQ(LoadFromBundle<Sprite>(AssetSchedule::BuildAssetBundleSchedule(server.Url("/gone.bundle"), "role")),
              nullptr);
    EXPECT_FALSE(Log::Contains(LogLevel::Error, "LoadAssetBundleAsync 錯誤"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Asset Bundle 對象不存在: " + server.Url("/gone.bundle")));

    // Here two lines are expected: first the network error, then the missing bundle that follows
    // from it. The 404 above gave just the second.
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/roles.bundle";
    EXPECT_EQ(LoadFromBundle<Sprite>(AssetSchedule::BuildAssetBundleSchedule(refused, "role")), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "LoadAssetBundleAsync 錯誤\n"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Asset Bundle 對象不存在: " + refused));
    // The server saw each of its paths once, in order. The refused address went to another port
    // and the file address to no server, so neither appears.
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/roles.bundle", "/gone.bundle"}));
}

TEST_F(AssetLoaderFetchTest, FetchesDeliverTextPicturesAndSounds) {
    WriteFile(folder.Path() + "/note.txt", "from a file");
    testing_support::LoopbackHttpServer server({
        {"/hello.txt", {200, "hello, believers"}},
        {"/broken", {500, "server trouble"}},
        {"/photo.png", {200, Png()}},
        {"/Audio/theme.ogg?v=2", {200, "OggS...."}},
        {"/unknown.ogg", {200, "OggS...."}},
    });
    std::vector<std::string> texts;
    // All three requests are started before a frame is stepped, so they run side by side. The 500
    // reply delivers its body like an ordinary text.
    for (const std::string& uri :
         {server.Url("/hello.txt"), server.Url("/broken"), "file://" + folder.Path() + "/note.txt"}) {
        loader->LoadStringAsyncWith(AssetSchedule::BuildStringSchedule(uri),
                                    [&](std::string text) { texts.push_back(std::move(text)); });
    }
    EXPECT_TRUE(texts.empty());
    StepUntil([&] { return texts.size() == 3; });
    // The requests may finish in a different order each time, so the texts are sorted before they
    // are compared.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"from a file", "hello, believers", "server trouble"}));

    std::shared_ptr<Texture> picture;
    bool pictureCame = false;
    loader->LoadTexture2DAsyncWith(AssetSchedule::BuildTextureSchedule(server.Url("/photo.png")),
                                   [&](std::shared_ptr<Texture> t) {
                                       picture = std::move(t);
                                       pictureCame = true;
                                   });
    StepUntil([&] { return pictureCame; });
    // The callback gives the base texture type; the cast is needed to read pixels and fails with
    // null if the picture is of another kind.
    auto pixels = std::dynamic_pointer_cast<RenderTexture>(picture);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width, 2);
    EXPECT_EQ(pixels->GetPixel(0, 0), Color::red());
    EXPECT_EQ(pixels->GetPixel(1, 0), Color::blue());

    std::vector<std::shared_ptr<AudioClip>> clips;
    // The clip is matched by the last part of the address without extension and query:
    // "/Audio/theme.ogg?v=2" becomes "theme". No manifest entry matches "unknown", so that request
    // ends in a null clip and a warning, though the server answered 200.
    for (const char* path : {"/Audio/theme.ogg?v=2", "/unknown.ogg"}) {
        loader->LoadAudioClipAsyncWith(AssetSchedule::BuildAudioSchedule(server.Url(path), AudioType::OGGVORBIS),
                                       [&](std::shared_ptr<AudioClip> c) { clips.push_back(std::move(c)); });
        // Waiting for each clip before the next request fixes the order: index 0 is the known one,
        // index 1 the unknown.
        StepUntil([&] { return clips.size() == (std::string(path) == "/unknown.ogg" ? 2u : 1u); });
    }
    ASSERT_NE(clips[0], nullptr);
    EXPECT_EQ(clips[0]->name, "theme");
    EXPECT_DOUBLE_EQ(clips[0]->length, 2.5) << "the media manifest's length";
    EXPECT_EQ(clips[1], nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "\"unknown\""));
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u) << "only network errors are logged as errors";
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

TEST_F(AssetLoaderFetchTest, NetworkErrorsAndTimeoutsAreLoggedAndDeliverNothing) {
    testing_support::LoopbackHttpServer server({{"/slow.png", {200, "", true}}}, 4, 10);
    // Short enough for the stalled reply to time out long before StepUntil's own 10 seconds are
    // over.
    loader->requestTimeout = 0.3;
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/hello.txt";
    int calls = 0;
    // The results start out non-empty, so the empty text and the null pointers below must have
    // been delivered.
    std::string text = "untouched";
    std::shared_ptr<Texture> picture = std::make_shared<Texture>("placeholder", 1, 1);
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("placeholder");
    loader->LoadStringAsyncWith(AssetSchedule::BuildStringSchedule(refused), [&](std::string t) {
        text = std::move(t);
        ++calls;
    });
    loader->LoadTexture2DAsyncWith(AssetSchedule::BuildTextureSchedule(server.Url("/slow.png")),
                                   [&](std::shared_ptr<Texture> t) {
                                       picture = std::move(t);
                                       ++calls;
                                   });
    loader->LoadAudioClipAsyncWith(
        AssetSchedule::BuildAudioSchedule("file://" + folder.Path() + "/absent.wav", AudioType::WAV),
        [&](std::shared_ptr<AudioClip> c) {
            clip = std::move(c);
            ++calls;
        });
    // TLS towards a server that speaks plain HTTP: the handshake fails, which is no answer either.
    std::string secured = "untouched";
    loader->LoadStringAsyncWith(
        AssetSchedule::BuildStringSchedule("https://127.0.0.1:" + std::to_string(server.Port()) + "/hello.txt"),
        [&](std::string t) {
            secured = std::move(t);
            ++calls;
        });
    // A failed load still calls back: four failures make four calls, each with an empty text or a
    // null asset. A caller that waits for its callback is therefore not left waiting.
    StepUntil([&] { return calls == 4; });
    EXPECT_EQ(secured, "");
    EXPECT_EQ(text, "");
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(clip, nullptr);
    for (const char* head :
         {"LoadStringAssetAsync 錯誤\n", "LoadTextureAssetAsync 錯誤\n", "LoadAudioAssetAsync 錯誤\n"}) {
        EXPECT_TRUE(Log::Contains(LogLevel::Error, head)) << head;
    }
    // The log line is a heading that names the loading method, a line break, then the reason from
    // the network layer.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "LoadTextureAssetAsync 錯誤\nOperation timed out"));
    const std::vector<LogLine> lines = Log::Lines();
    // Two text loads failed, the refused port and the TLS handshake, so the heading must appear
    // exactly twice.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& l) { return l.text.starts_with("LoadStringAssetAsync 錯誤\n"); }),
              2);
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

TEST_F(AssetLoaderFetchTest, ALoaderDisabledDuringADownloadNeverCallsBack) {
    testing_support::LoopbackHttpServer server({{"/hello.txt", {200, "hello"}}}, 2, 10);
    bool called = false;
    auto schedule = AssetSchedule::BuildStringSchedule(server.Url("/hello.txt"));
    loader->LoadStringAsyncWith(schedule, [&](const std::string&) { called = true; });
    // Disabled right after the request, before a frame could deliver an answer.
    loader->SetEnabled(false);
    // Waits until the request itself is over, since a check made earlier would prove nothing. The
    // three further frames then give a late result its chance to reach the callback.
    StepUntil([] { return WebRequest::Running() == 0; });
    host().Steps(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(loader->RunningSchedules().empty());
}

} // namespace
