// A playing video shows its poster drawing with a progress bar that fills as it plays; a video without a
// drawing is left to the player's flat colour.
#include "platform/render/VideoPoster.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

class VideoPosterTest : public testing_support::GameWorld {};

// Columns of the bar's row painted in the bar's gold.
int GoldColumns(const RenderTexture& t, int row) {
    int n = 0;
    for (int x = 0; x < t.width; ++x) {
        const Color c = t.GetPixel(x, row);
        n += c.r > 0.95f && c.g > 0.8f && c.g < 0.9f && c.b < 0.35f ? 1 : 0;
    }
    return n;
}

TEST_F(VideoPosterTest, ThePosterFillsTheFrameAndTheBarFollowsTheTime) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "art/Video");
    std::ofstream(dir / "art/Video/intro.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#0000ff"/></svg>)";
    Resources::SetAssetsFolder(dir.Path());
    RenderTexture frame(200, 400);
    ASSERT_TRUE(VideoPoster::Paint(frame, "Video/intro", 0.25f));
    EXPECT_EQ(frame.GetPixel(100, 300), Color::blue());
    const int row = 11; // inside the bar: 2 to 3 bar heights (4.8 px each) from the bottom
    const int quarter = GoldColumns(frame, row);
    ASSERT_TRUE(VideoPoster::Paint(frame, "Video/intro", 1.0f));
    const int whole = GoldColumns(frame, row);
    EXPECT_NEAR(whole, 176, 2) << "the width less a margin on each side";
    const int wholeQuarter = whole / 4;
    EXPECT_NEAR(quarter, wholeQuarter, 2);
    EXPECT_FALSE(VideoPoster::Paint(frame, "Video/none", 0.5f));
    EXPECT_FALSE(VideoPoster::Paint(frame, "../Video/intro", 0.5f));
}

} // namespace
