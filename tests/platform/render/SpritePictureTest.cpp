// Every sprite of the game's manifest has a drawing that loads at its size and is more than one flat
// colour; a sprite without a usable drawing keeps its manifest colour and says so in the log.
#include "platform/core/Log.h"
#include "platform/render/PictureLoader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace platform;

namespace {

class SpritePictureTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        Sprite::RegisterKind();
    }
};

TEST_F(SpritePictureTest, EveryManifestSpriteShowsItsOwnDrawing) {
    // Uses the game's real assets from the source tree, so adding a sprite without a usable
    // drawing makes this test fail.
    Resources::SetAssetsFolder(std::string(BRAKMOOR_SOURCE_DIR) + "/assets");
    const auto paths = Resources::ManifestPaths("sprite");
    // Keeps the loop from passing on an empty or badly shortened manifest.
    ASSERT_GT(paths.size(), 400u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto sprite = Resources::Load<Sprite>(path);
        ASSERT_NE(sprite, nullptr);
        auto picture = sprite->Picture();
        ASSERT_NE(picture, nullptr) << "falls back to its colour";
        EXPECT_EQ(picture->width, static_cast<int>(sprite->size.x));
        EXPECT_EQ(picture->height, static_cast<int>(sprite->size.y));
        std::set<std::uint32_t> colours;
        // Stops at the second distinct colour, so only a flat picture is scanned to its end. The
        // at + 3 bound keeps each four-byte read inside the buffer.
        for (std::size_t at = 0; at + 3 < picture->pixels.size() && colours.size() < 2; at += 4) {
            // Packs the four channels into one number, so a difference in alpha alone counts as
            // another colour. The first byte is widened before the shift by 24, which could
            // overflow a signed int.
            colours.insert(static_cast<std::uint32_t>(picture->pixels[at]) << 24 | picture->pixels[at + 1] << 16 |
                           picture->pixels[at + 2] << 8 | picture->pixels[at + 3]);
        }
        EXPECT_GE(colours.size(), 2u) << "a single colour";
    }
    // Checked once after the loop, since the log gathers the warnings of all the sprites loaded.
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "manifest colour"));
}

TEST_F(SpritePictureTest, AMissingOrBrokenDrawingFallsBackToTheManifestColourWithAWarning) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "art/Pics");
    // One entry for each outcome: drawn, no file, unreadable file. Each stream is a temporary,
    // closed at the end of its statement, so the files are complete before anything loads them.
    std::ofstream(dir / "manifest.json") << R"({"sprite": [
        {"path": "Pics/Drawn", "width": 20, "height": 10, "color": "#FF0000"},
        {"path": "Pics/Missing", "width": 20, "height": 10, "color": "#00FF00"},
        {"path": "Pics/Broken", "width": 20, "height": 10, "color": "#0000FF"}]})";
    std::ofstream(dir / "art/Pics/Drawn.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="2" height="2" fill="#fff"/></svg>)";
    std::ofstream(dir / "art/Pics/Broken.svg") << "<svg";
    Resources::SetAssetsFolder(dir.Path());

    auto drawn = Resources::Load<Sprite>("Pics/Drawn");
    ASSERT_TRUE(drawn->HasPicture());
    // Drawn at the sprite's size, stretched from the drawing's own: white on the left half, clear on the right.
    const auto picture = drawn->Picture();
    ASSERT_EQ(picture->width, 20);
    // The 4x2 drawing is scaled by 5, so its 2 px wide white box ends at x 10, between the two
    // probes.
    EXPECT_EQ(picture->GetPixel(5, 5), Color::white());
    EXPECT_EQ(picture->GetPixel(15, 5).a, 0);

    auto missing = Resources::Load<Sprite>("Pics/Missing");
    EXPECT_FALSE(missing->HasPicture());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "sprite 'Pics/Missing' has no picture"));
    // The manifest's #00FF00, which stays available as the tint when there is no picture.
    EXPECT_EQ(missing->tint, Color(0, 1, 0, 1));

    auto broken = Resources::Load<Sprite>("Pics/Broken");
    EXPECT_FALSE(broken->HasPicture());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "sprite 'Pics/Broken'"));
}

TEST_F(SpritePictureTest, PngPicturesAreAcceptedAndBadSizesRefused) {
    std::string reason;
    EXPECT_EQ(PictureLoader::RasteriseSvg("nowhere.svg", 10, 10, &reason), nullptr);
    EXPECT_NE(reason.find("nowhere.svg"), std::string::npos);
    // The same missing file with a width of 0 now gives a size error, so the size is checked
    // before the file.
    EXPECT_EQ(PictureLoader::RasteriseSvg("nowhere.svg", 0, 10, &reason), nullptr);
    EXPECT_NE(reason.find("out of range"), std::string::npos);
    const std::string png = std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fixtures/app/home-screenshot.png";
    // The 1x1 asked for has no effect on a PNG; the requested size matters for drawings that are
    // rasterised.
    auto picture = PictureLoader::Load(png, 1, 1, &reason);
    ASSERT_NE(picture, nullptr) << reason;
    EXPECT_EQ(picture->width, 1080) << "a PNG keeps its own size";
}

} // namespace
