#include "framework/util/TextureUtils.h"

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace platform;
using Zentrok::TextureUtils;

namespace {

// A 40x80 screen seen by a camera of size 5: 8 px a unit, world (0, 0) at pixel (20, 40).
class TextureUtilsTest : public ui_test::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        Screen::SetSize(40, 80);
        camera = &MakeCamera();
        camera->backgroundColor = Color::black();
        // A red unit square at the world's centre, and a green overlay in the bottom-left corner.
        auto sprite = std::make_shared<Sprite>("Red");
        sprite->tint = Color::red();
        GameObject::Create("Red").AddComponent<SpriteRenderer>().sprite = sprite;
        auto& canvas = MakeCanvas("Canvas");
        MakeImage("Green", canvas, 0, 0, 5, 5, Color::green());
    }
    Camera* camera = nullptr;
};

using Pixel = std::array<int, 4>;
Pixel At(const RenderTexture& texture, int x, int y) {
    const std::uint8_t* p = texture.pixels.data() + (static_cast<std::size_t>(y) * texture.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(TextureUtilsTest, TheScreenShotHasTheOverlaysAndTheCameraShotDoesNot) {
    auto screen = TextureUtils::GetScreenShot(0);
    ASSERT_EQ(screen->width, 40);
    ASSERT_EQ(screen->height, 80);
    EXPECT_EQ(At(*screen, 2, 2), (Pixel{0, 255, 0, 255})) << "overlay";
    EXPECT_EQ(At(*screen, 20, 40), (Pixel{255, 0, 0, 255})) << "sprite";

    auto doubled = TextureUtils::GetScreenShot(2);
    EXPECT_EQ(doubled->width, 80);
    EXPECT_EQ(doubled->height, 160);
    EXPECT_EQ(At(*doubled, 8, 8), (Pixel{0, 255, 0, 255}));

    camera->backgroundColor = Color(0, 0, 1, 0);
    auto shot = TextureUtils::GenerateScreenShotWith(*camera);
    EXPECT_EQ(shot->format, TextureFormat::RGB24);
    EXPECT_EQ(shot->width, 40);
    EXPECT_EQ(At(*shot, 2, 2), (Pixel{0, 0, 255, 255})) << "no overlay, and opaque though the background is not";
    EXPECT_EQ(At(*shot, 20, 40), (Pixel{255, 0, 0, 255}));
    auto wide = TextureUtils::GenerateScreenShotWith(*camera, 80, 80);
    EXPECT_EQ(At(*wide, 40, 40), (Pixel{255, 0, 0, 255}));
    EXPECT_THROW(TextureUtils::GenerateScreenShotWith(*camera, 0, 10), ArgumentError);
}

TEST_F(TextureUtilsTest, NoCameraNoScreenShot) {
    camera->gameObject().SetActive(false);
    EXPECT_THROW(TextureUtils::GetScreenShot(1), InvalidOperationError);
}

TEST(TextureUtilsPixelsTest, ScalingSamplesBilinearlyAtTheTargetsCorners) {
    // Two texels, black and white; rows are the same.
    RenderTexture source(2, 1);
    source.SetPixel(0, 0, Color(0, 0, 0, 1));
    source.SetPixel(1, 0, Color(1, 1, 1, 1));
    auto scaled = TextureUtils::GetTextureWithScale(source, 4, 2);
    EXPECT_EQ(scaled->width, 4);
    EXPECT_EQ(scaled->height, 2);
    EXPECT_EQ(scaled->format, TextureFormat::RGBA32);
    // u = x / 4 samples at 0, 0.25, 0.5, 0.75: the texel centres sit at 0.25 and 0.75.
    const int expected[] = {0, 0, 128, 255};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(At(*scaled, x, 0), (Pixel{expected[x], expected[x], expected[x], 255})) << x;
        EXPECT_EQ(At(*scaled, x, 1), At(*scaled, x, 0)) << x;
    }
    RenderTexture opaque(2, 2, TextureFormat::RGB24);
    EXPECT_EQ(TextureUtils::GetTextureWithScale(opaque, 3, 3)->format, TextureFormat::RGB24);
    EXPECT_THROW(TextureUtils::GetTextureWithScale(source, 0, 3), ArgumentError);
}

TEST(TextureUtilsPixelsTest, TheColourFilterClearsOnlyThatColour) {
    RenderTexture source(3, 1);
    source.SetPixel(0, 0, Color(1, 0, 1, 1));
    source.SetPixel(1, 0, Color(1, 0, 1, 0.5f));
    source.SetPixel(2, 0, Color(0.5f, 0.5f, 0.5f, 1));
    auto magenta = TextureUtils::GetTextureWithColorFilter(source, Color(1, 0, 1, 1));
    EXPECT_EQ(At(*magenta, 0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(At(*magenta, 1, 0), (Pixel{255, 0, 255, 128})) << "another alpha is another colour";
    EXPECT_EQ(At(*magenta, 2, 0), (Pixel{128, 128, 128, 255}));
    EXPECT_EQ(At(source, 0, 0), (Pixel{255, 0, 255, 255})) << "the source is left alone";
    auto grey = TextureUtils::GetTextureWithColorFilter(source, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(At(*grey, 2, 0), (Pixel{0, 0, 0, 0}));
}

TEST(TextureUtilsPixelsTest, SpritesCoverTheWholeTexture) {
    auto texture = std::make_shared<RenderTexture>(64, 32);
    auto sprite = TextureUtils::GenerateSpriteWith(texture);
    EXPECT_EQ(sprite->size, Vector2(64, 32));
    EXPECT_EQ(sprite->pivot, Vector2(0, 0));
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(TextureUtils::GenerateSpriteWith(texture, Vector2(0.5f, 1))->pivot, Vector2(0.5f, 1));
    EXPECT_THROW(TextureUtils::GenerateSpriteWith(nullptr), ArgumentError);
}

} // namespace
