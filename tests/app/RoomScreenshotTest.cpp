// The runner's screenshot inside the dressing rooms and photo mode: each is the screen's size and shows the
// room's own parts where the scene puts them.
#include "platform/render/PngReader.h"
#include "platform/render/Texture.h"
#include "tests/app/HomeRun.h"
#include "tests/support/ArtColours.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Four bytes a pixel, of which the last, alpha, is dropped. In a picture 1080 wide the point (20,
// 20) starts at (20 * 1080 + 20) * 4 = 86480. There is no range check, so the point must lie
// inside the picture.
std::array<int, 3> Pixel(const platform::RenderTexture& picture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
}

TEST(RoomScreenshotTest, TheRoomsAndPhotoModeShowInTheRunnersScreenshots) {
    testing_support::TempDir dir;
    const std::string script = dir.Path() + "/rooms.txt";
    // Each tap leads to another root object, and the next tap's path starts there, so the waits
    // between them are needed for the room to be open. The bunny's room is entered from the cat's,
    // and its back button must lead to HomeRoot, where the photo button is.
    std::ofstream(script) << "wait 2\ntap HomeRoot/Scene/Cat\nwait 1.5\nscreenshot " << dir.Path() << "/cat.png\n"
                          << "tap DressingRoomRoot/Canvas/DressingPanel/PimoBtn\nwait 1.5\nscreenshot " << dir.Path()
                          << "/bunny.png\n"
                          << "tap DressingRoomPimoRoot/Canvas/DressingPanel/BackBtn\nwait 1.5\n"
                          << "tap HomeRoot/Canvas/Hud/TopRight/PhotoBtn\nwait 1.5\nscreenshot " << dir.Path()
                          << "/photo.png\n";
    const auto run = app_tests::RunHome(dir.Path(), {"--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct Probe {
        const char* file;
        int x;
        int y;
        const char* sprite;
        const char* what;
    };
    // Points from the bottom left; each must show a colour of the sprite's drawing.
    const Probe probes[] = {
        {"cat.png", 540, 960 + 460, "Sprite/Cat/Cloth_00", "the cat in its default cloth"},
        {"cat.png", 20, 20, "Sprite/UI/Dressing/Background", "the room's wall"},
        {"bunny.png", 540, 960 + 460, "Sprite/Pimo/Stand_L_00", "the bunny in its default cloth"},
        {"photo.png", 540, 100, "Sprite/UI/Photo/BtnShutter", "the shutter"},
    };
    // Two probes share cat.png, which is simply decoded twice. The height 960 + 460 = 1420 is 460
    // above the middle of a screen 1920 high.
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.file) + ": " + p.what);
        std::ifstream in(dir.Path() + "/" + p.file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto picture = platform::PngReader::Decode(bytes);
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, 1080);
        EXPECT_EQ(picture->height, 1920);
        // A match means that the pixel has one of the sprite's colours, not that the whole sprite
        // is drawn correctly. On failure the seen colour is printed as numbers.
        EXPECT_TRUE(testing_support::ShowsPicture(Pixel(*picture, p.x, p.y), p.sprite))
            << "seen " << Pixel(*picture, p.x, p.y)[0] << "," << Pixel(*picture, p.x, p.y)[1] << ","
            << Pixel(*picture, p.x, p.y)[2];
    }
}

} // namespace
