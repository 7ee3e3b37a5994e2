#include "platform/device/NativeGallery.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/media/StandInWorld.h"

#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Answer {
    bool called = false;
    bool success = false;
    std::string path;
    long frame = -1;
};

class NativeGalleryTest : public testing_support::StandInWorld {
protected:
    NativeGallery::MediaSaveCallback Into(Answer& a) {
        return [&a](bool success, const std::string& path) { a = {true, success, path, Time::frameCount}; };
    }
    static std::vector<std::uint8_t> ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    const std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', 1, 2, 3};
};

TEST_F(NativeGalleryTest, WritesIntoTheAlbumAndAnswersOnALaterFrame) {
    host().Steps(4);
    Answer a;
    EXPECT_EQ(NativeGallery::SaveImageToGallery(bytes, "Cats", "photo.png", Into(a)),
              NativeGallery::Permission::Granted);
    EXPECT_FALSE(a.called);
    EXPECT_FALSE(fs::exists(DataFolder() + "/Gallery/Cats/photo.png"));
    host().Step();
    ASSERT_TRUE(a.called);
    EXPECT_TRUE(a.success);
    EXPECT_EQ(a.frame, 5);
    EXPECT_EQ(a.path, DataFolder() + "/Gallery/Cats/photo.png");
    EXPECT_EQ(ReadAll(a.path), bytes);
    EXPECT_EQ(NativeGallery::SavedFiles(), std::vector<std::string>{a.path});
    EXPECT_FALSE(fs::exists(a.path + ".part"));
}

TEST_F(NativeGalleryTest, NumberedNamesNeverOverwrite) {
    std::vector<Answer> answers(3);
    for (auto& a : answers) {
        NativeGallery::SaveImageToGallery(bytes, "Cats", "shot_{0}.png", Into(a));
    }
    host().Step();
    EXPECT_EQ(fs::path(answers[0].path).filename(), "shot_1.png");
    EXPECT_EQ(fs::path(answers[1].path).filename(), "shot_2.png");
    EXPECT_EQ(fs::path(answers[2].path).filename(), "shot_3.png");
}

TEST_F(NativeGalleryTest, ARenderTextureIsSavedAsAPng) {
    RenderTexture image(3, 2);
    image.Clear(Color::blue());
    image.SetPixel(0, 1, Color::red()); // top left in the picture
    Answer a;
    NativeGallery::SaveImageToGallery(image, "Shots", "frame.png", Into(a));
    host().Step();
    ASSERT_TRUE(a.success);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&png, a.path.c_str()), 0);
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    ASSERT_NE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr), 0);
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.end() - 4, pixels.end()), (std::vector<std::uint8_t>{0, 0, 255, 255}));
}

TEST_F(NativeGalleryTest, UnsafeNamesAreRefusedAndNothingIsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"../Outside", "a.png"}, {"Cats", "../../escape.png"},
        {"Cats", "sub/dir.png"}, {"Ca\\ts", "a.png"},
        {"", "a.png"},           {"Cats", ""},
        {"..", "a.png"},         {"Cats", ".."},
    };
    for (const auto& [album, file] : cases) {
        SCOPED_TRACE(std::string(album) + " / " + file);
        Answer a;
        NativeGallery::SaveImageToGallery(bytes, album, file, Into(a));
        host().Step();
        EXPECT_TRUE(a.called);
        EXPECT_FALSE(a.success);
        EXPECT_TRUE(a.path.empty());
    }
    EXPECT_TRUE(NativeGallery::SavedFiles().empty());
    EXPECT_FALSE(fs::exists(DataFolder() + "/Gallery"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "must be plain names"));
}

TEST_F(NativeGalleryTest, ScriptedFailuresAndDeniedPermission) {
    NativeGallery::FailNext("storage full");
    Answer failed, next;
    NativeGallery::SaveImageToGallery(bytes, "Cats", "a.png", Into(failed));
    NativeGallery::SaveImageToGallery(bytes, "Cats", "b.png", Into(next));
    host().Step();
    EXPECT_FALSE(failed.success);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "storage full"));
    EXPECT_TRUE(next.success);

    NativeGallery::SetPermission(NativeGallery::Permission::Denied);
    Answer denied;
    EXPECT_EQ(NativeGallery::SaveImageToGallery(bytes, "Cats", "c.png", Into(denied)),
              NativeGallery::Permission::Denied);
    host().Step();
    EXPECT_FALSE(denied.success);
    EXPECT_FALSE(fs::exists(DataFolder() + "/Gallery/Cats/c.png"));
}

TEST_F(NativeGalleryTest, EmptyImagesFail) {
    Answer a, b;
    NativeGallery::SaveImageToGallery(std::vector<std::uint8_t>{}, "Cats", "a.png", Into(a));
    NativeGallery::SaveImageToGallery(RenderTexture(0, 0), "Cats", "b.png", Into(b));
    host().Step();
    EXPECT_TRUE(a.called && !a.success);
    EXPECT_TRUE(b.called && !b.success);
}

} // namespace

TEST_F(NativeGalleryTest, APictureNeverGoesThroughALinkOutOfTheDataFolder) {
    testing_support::TempDir outside{"brakmoor-outside"};
    const fs::path victim = fs::path(outside.Path()) / "victim.png";
    std::ofstream(victim) << "keep me";
    fs::create_directories(DataFolder() + "/Gallery/Cats");
    fs::create_symlink(victim, DataFolder() + "/Gallery/Cats/photo.png");
    Answer a;
    NativeGallery::SaveImageToGallery(bytes, "Cats", "photo.png", Into(a));
    host().Steps(2);
    ASSERT_TRUE(a.called);
    const std::vector<std::uint8_t> kept = ReadAll(victim.string());
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "keep me");
    EXPECT_FALSE(fs::is_symlink(a.path));
    EXPECT_EQ(ReadAll(a.path), bytes);
}
