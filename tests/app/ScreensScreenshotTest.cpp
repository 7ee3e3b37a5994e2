// The runner's screenshots of the title, character creation, a story line with its text, build mode and
// the shop, each reached by play and compared pixel for pixel with a reviewed picture
// (tests/fixtures/app/<name>-screenshot.png).
//
// After a change that redraws a screen on purpose: look at the picture the failing run leaves in the
// system's temporary folder (its path is in the failure) and copy it over the reference once it is right.
#include "platform/render/PngReader.h"
#include "platform/render/Texture.h"
#include "tests/app/HomeRun.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Screen {
    const char* name;
    std::vector<std::string> options;
    const char* script; // ends with the screenshot
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

std::shared_ptr<platform::RenderTexture> ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::PngReader::Decode(bytes);
}

class ScreensScreenshotTest : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreensScreenshotTest, MatchesTheReviewedPicturePixelForPixel) {
    const Screen& screen = GetParam();
    testing_support::TempDir dir;
    const std::string shot = dir.Path() + "/shot.png";
    const std::string script = dir.Path() + "/play.txt";
    std::ofstream(script) << screen.script << "screenshot " << shot << "\n";
    std::vector<std::string> options = screen.options;
    options.insert(options.end(),
                   {"--seed", "7", "--clock", "2026-06-01T09:00:00Z", "--fps", "30", "--script", script});
    const auto run = app_tests::RunRunner(dir.Path(), options);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string reference = testing_support::Fixture(std::string("app/") + screen.name + "-screenshot.png");
    const auto expected = ReadPng(reference);
    const auto actual = ReadPng(shot);
    ASSERT_NE(actual, nullptr);
    const auto kept = std::filesystem::temp_directory_path() / (std::string(screen.name) + "-screenshot.actual.png");
    if (expected == nullptr || expected->width != actual->width || expected->height != actual->height ||
        expected->pixels != actual->pixels) {
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << screen.name << " differs from " << reference << "; this run's picture is " << kept.string();
    }
}

const char* const ToTitle = "wait 12\ntap Canvas/SkipOpeningBtn\nwait 25\n";

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreensScreenshotTest,
    ::testing::Values(
        Screen{"title", {}, ToTitle},
        Screen{"create-player", {}, "wait 12\ntap Canvas/SkipOpeningBtn\nwait 25\ntap Canvas/EnterGameBtn\nwait 3\n"},
        Screen{"story", {"--scene", "Story"}, "wait 6\n"},
        Screen{"build-mode", {"--scene", "Home"}, "wait 2\ntap HomeRoot/Canvas/Hud/BottomBar/Bar/BuildBtn\nwait 1.5\n"},
        Screen{"shop", {"--scene", "Home"}, "wait 2\ntap HomeRoot/Canvas/Hud/BottomBar/Bar/ShopBtn\nwait 1.5\n"}),
    [](const ::testing::TestParamInfo<Screen>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
