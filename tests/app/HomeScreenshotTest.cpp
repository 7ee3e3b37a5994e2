// The runner's screenshot of a new player's temple ground, compared pixel for pixel with a reviewed picture
// (tests/fixtures/app/home-screenshot.png), and probed where the dump says the ground, the believers, the
// bunny, the temple and the HUD stand.
//
// After a change that moves or recolours the scene on purpose: look at the picture the failing run leaves
// (in the system's temporary folder; its path is in the failure), and copy it over the reference once it is right.
#include "platform/host/StateDump.h"
#include "platform/render/PngReader.h"
#include "platform/render/Texture.h"
#include "tests/app/HomeRun.h"
#include "tests/support/ArtColours.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace platform;
using Json = StateDump::Json;
using testing_support::ShowsPicture;

namespace {

// The home camera sits at the origin and shows 10.8 x 19.2 world units on the 1080 x 1920 screen.
constexpr float PixelsPerUnit = 100;
constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<RenderTexture> ReadPng(const std::string& path) {
    std::string reason;
    auto picture = PngReader::Decode(ReadBytes(path), &reason);
    EXPECT_NE(picture, nullptr) << path << ": " << reason;
    return picture;
}

// The size in world units the manifest gives a sprite.
Vector2 ManifestSize(const std::string& sprite) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/assets/manifest.json");
    const Json manifest = Json::parse(in);
    for (const Json& entry : manifest["sprite"]) {
        if (entry["path"] == sprite) {
            return {entry["width"].get<float>() / PixelsPerUnit, entry["height"].get<float>() / PixelsPerUnit};
        }
    }
    ADD_FAILURE() << "no sprite " << sprite << " in the manifest";
    return {};
}

std::array<int, 3> PixelAt(const RenderTexture& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
}

// A world point on the screenshot (row 0 at the bottom).
std::array<int, 3> WorldPixel(const RenderTexture& picture, float x, float y) {
    return PixelAt(picture, static_cast<int>(std::lround(ScreenWidth / 2.0f + x * PixelsPerUnit)),
                   static_cast<int>(std::lround(ScreenHeight / 2.0f + y * PixelsPerUnit)));
}

// A HUD point, in canvas units from the screen's centre.
std::array<int, 3> HudPixel(const RenderTexture& picture, float x, float y) {
    return PixelAt(picture, static_cast<int>(ScreenWidth / 2.0f + x), static_cast<int>(ScreenHeight / 2.0f + y));
}

// One run of the runner serves both tests.
class HomeScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<testing_support::TempDir>();
        const std::string script = dir->Path() + "/shot.txt";
        std::ofstream(script) << "wait 3\nscreenshot " << Shot() << "\n";
        const auto run = app_tests::RunHome(
            dir->Path(), {"--seed", "7", "--clock", "2026-06-01T09:00:00Z", "--fps", "30", "--script", script});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        dump = run.dump;
        shot = ReadPng(Shot());
    }
    static void TearDownTestSuite() {
        shot.reset();
        dir.reset();
    }
    void SetUp() override { ASSERT_NE(shot, nullptr) << "the runner left no screenshot"; }

    static std::string Shot() { return dir->Path() + "/home.png"; }

    static inline std::unique_ptr<testing_support::TempDir> dir;
    static inline Json dump;
    static inline std::shared_ptr<RenderTexture> shot;
};

TEST_F(HomeScreenshotTest, MatchesTheReviewedPicturePixelForPixel) {
    const std::string reference = testing_support::Fixture("app/home-screenshot.png");
    auto expected = ReadPng(reference);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(shot->width, expected->width);
    ASSERT_EQ(shot->height, expected->height);
    std::size_t differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < shot->height; ++y) {
        for (int x = 0; x < shot->width; ++x) {
            if (PixelAt(*shot, x, y) != PixelAt(*expected, x, y)) {
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    if (differing > 0) {
        const auto kept = std::filesystem::temp_directory_path() / "home-screenshot.actual.png";
        std::filesystem::copy_file(Shot(), kept, std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << differing << " pixels differ from " << reference << ", the first at (" << firstX << ", "
                      << firstY << " from the bottom); this run's picture is " << kept.string();
    }
}

TEST_F(HomeScreenshotTest, EachPartIsPaintedWhereTheDumpSaysItStands) {
    EXPECT_EQ(shot->width, ScreenWidth);
    EXPECT_EQ(shot->height, ScreenHeight);
    // The ground's left edge, beyond the believers' walk.
    EXPECT_TRUE(ShowsPicture(WorldPixel(*shot, -5.3f, -6), "Sprite/Home/Ground"));
    // The temple's wall below the god's chair, above the buildings of the yard.
    EXPECT_TRUE(ShowsPicture(WorldPixel(*shot, -1.6f, 2.0f), dump["temple"]["temple"]));
    EXPECT_TRUE(ShowsPicture(WorldPixel(*shot, 0, -1.05f), dump["temple"]["stair"]));
    // The bunny, drawn above whatever stands behind it.
    const Json& bunny = dump["bunny"]["position"];
    EXPECT_TRUE(ShowsPicture(WorldPixel(*shot, bunny[0], bunny[1].get<float>() + 0.6f), "Sprite/Pimo/Stand_L_00"));
    // Every believer shows its body above its feet, unless a placed building drawn in front covers the spot.
    const Json& believers = dump["home"]["believers"];
    ASSERT_FALSE(believers.empty());
    for (const Json& believer : believers) {
        const float x = believer["position"]["x"];
        const float y = believer["position"]["y"].get<float>() + 0.6f;
        const auto seen = WorldPixel(*shot, x, y);
        bool covered = false;
        for (const Json& building : dump["buildMode"]["placed"]) {
            const std::string sprite = "Building/" + std::to_string(building["id"].get<int>());
            const Vector2 size = ManifestSize(sprite);
            const float bx = building["position"]["x"];
            const float by = building["position"]["y"];
            covered |= std::abs(x - bx) < size.x / 2 && std::abs(y - by) < size.y / 2 && ShowsPicture(seen, sprite);
        }
        EXPECT_TRUE(ShowsPicture(seen, "Sprite/Believer/ghost") || covered)
            << "the believer at " << believer["position"].dump();
    }
    // The HUD over everything: the first main button and the photo button.
    EXPECT_TRUE(ShowsPicture(HudPixel(*shot, -340, -860), "Sprite/UI/Home/BtnTarget"));
    EXPECT_TRUE(ShowsPicture(HudPixel(*shot, 310, 860), "Sprite/UI/Home/BtnPhoto"));
}

} // namespace
