#include "platform/device/Screen.h"
#include "platform/render/PngWriter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiWorld.h"

#include <png.h>

#include <filesystem>

using namespace platform;

namespace {

// A 100x200 screen seen by a camera of size 5: 20 px a unit, world (0, 0) at pixel (50, 100).
class RenderTest : public ui_test::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        Screen::SetSize(100, 200);
        camera_ = &MakeCamera();
        camera_->backgroundColor = Color::black();
    }
    static SpriteRenderer& Square(const std::string& name, Vector3 at, Color tint, int order = 0) {
        auto sprite = std::make_shared<Sprite>(name);
        sprite->size = {100, 100};
        sprite->tint = tint;
        auto& go = GameObject::Create(name);
        go.transform().localPosition = at;
        auto& r = go.AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = order;
        return r;
    }
    std::shared_ptr<RenderTexture> Shot(bool overlays = true, int w = 100, int h = 200) {
        auto target = std::make_shared<RenderTexture>(w, h);
        camera_->Render(*target, overlays);
        return target;
    }
    Camera* camera_ = nullptr;
};

void ExpectColor(const RenderTexture& t, int x, int y, Color expected, const std::string& what) {
    const Color c = t.GetPixel(x, y);
    const float tolerance = 1.5f / 255;
    EXPECT_NEAR(c.r, expected.r, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.a, expected.a, tolerance) << what << " at " << x << "," << y;
}

struct PixelCase {
    int x, y;
    Color expected;
    const char* what;
};

TEST_F(RenderTest, SpritesThenOverlaysInDrawOrderWithBlending) {
    Square("Red", {0, 0, 0}, Color::red(), 2);
    Square("Blue", {0.5f, 0, 0}, Color::blue(), 1).color = Color(1, 1, 1, 0.5f);
    Square("Hidden", {-2, -3, 0}, Color::white()).gameObject().layer = 3;
    Square("Off", {2, 3, 0}, Color::white()).SetEnabled(false);
    camera_->cullingMask = ~LayerMask::Bit(3);
    auto& canvas = MakeCanvas("Canvas");
    MakeImage("Green", canvas, 0, 0, 10, 10, Color::green());
    auto& faded = MakeImage("Faded", canvas, 80, 0, 20, 20, Color::white());
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;

    auto shot = Shot();
    const Color halfBlue{0, 0, 0.5f, 1};
    const PixelCase cases[] = {
        {20, 20, Color::black(), "background"},
        {45, 100, Color::red(), "red sprite"},
        {55, 100, Color::red(), "red is on top by order"},
        {65, 100, halfBlue, "half-transparent blue over the background"},
        {59, 90, Color::red(), "corner pixel of the red box"},
        {45, 89, Color::black(), "row under the red box"},
        {60, 100, halfBlue, "first pixel right of the red box"},
        {5, 5, Color::green(), "overlay image"},
        {10, 5, Color::black(), "right of the overlay image"},
        {90, 10, Color(0.5f, 0.5f, 0.5f, 1), "canvas group halves the alpha"},
        {10, 40, Color::black(), "culled layer"},
        {90, 160, Color::black(), "disabled renderer"},
    };
    for (const auto& c : cases) {
        ExpectColor(*shot, c.x, c.y, c.expected, c.what);
    }
    ExpectColor(*Shot(false), 5, 5, Color::black(), "without overlays");
}

TEST_F(RenderTest, WidgetsPaintTheirVisibleBox) {
    auto& canvas = MakeCanvas("Canvas");
    auto& bar = MakeImage("Bar", canvas, 0, 0, 100, 10, Color::red());
    bar.GetComponent<Image>()->type = ImageType::Filled;
    bar.GetComponent<Image>()->SetFillAmount(0.25f);
    auto& label = MakeWidget("Label", canvas, 0, 100, 100, 50).AddComponent<Text>();
    label.text = "abcd";
    label.fontSize = 10;
    label.color = Color::white();
    label.alignment = TextAnchor::MiddleRight;
    auto& clip = MakeWidget("Clip", canvas, 0, 50, 30, 30);
    clip.AddComponent<RectMask2D>();
    MakeImage("Clipped", clip, 0, 0, 100, 100, Color::blue());
    auto& raw = MakeWidget("Raw", canvas, 50, 50, 10, 10).AddComponent<RawImage>();
    raw.color = Color::green();
    auto shot = Shot();
    const PixelCase cases[] = {
        {10, 5, Color::red(), "filled quarter"},    {30, 5, Color::black(), "unfilled part"},
        {25, 75, Color::blue(), "inside the mask"}, {35, 75, Color::black(), "outside the mask"},
        {55, 55, Color::green(), "raw image"},
    };
    for (const auto& c : cases) {
        ExpectColor(*shot, c.x, c.y, c.expected, c.what);
    }
    // The label's letters stand at the right end of its middle line; nothing else of the label is painted.
    int inLine = 0;
    int elsewhere = 0;
    for (int y = 100; y < 150; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool lit = shot->GetPixel(x, y).r > 0.2f;
            const bool line = x >= 70 && y >= 117 && y < 134;
            (lit && line ? inLine : elsewhere) += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inLine, 20);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(RenderTest, OverlaysScaleToALargerTarget) {
    auto& canvas = MakeCanvas("Canvas");
    MakeImage("Green", canvas, 0, 0, 10, 10, Color::green());
    Square("Red", {0, 0, 0}, Color::red());
    auto shot = Shot(true, 200, 400);
    ExpectColor(*shot, 19, 19, Color::green(), "overlay doubled");
    ExpectColor(*shot, 21, 21, Color::black(), "just past it");
    ExpectColor(*shot, 81, 181, Color::red(), "sprite doubled");
    ExpectColor(*shot, 79, 181, Color::black(), "just left of it");
}

TEST_F(RenderTest, WorldSpaceCanvasesDrawOverSpritesAndUnderOverlays) {
    Square("Red", {1, 1, 0}, Color::red(), 100);
    auto& board = GameObject::CreateWith<RectTransform>("Board");
    board.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    auto* rt = board.transformAs<RectTransform>();
    rt->sizeDelta = {1, 1};
    rt->localPosition = {1.25f, 1, 0};
    board.AddComponent<Image>().color = Color::blue();
    auto& canvas = MakeCanvas("Canvas");
    MakeImage("Green", canvas, 70, 100, 5, 30, Color::green());
    auto shot = Shot();
    // Red covers x 60..80, the board x 65..85 (both y 110..130); the overlay x 70..75, y 100..130.
    ExpectColor(*shot, 62, 120, Color::red(), "sprite");
    ExpectColor(*shot, 67, 120, Color::blue(), "world canvas over the sprite");
    ExpectColor(*shot, 82, 120, Color::blue(), "world canvas past the sprite");
    ExpectColor(*shot, 72, 120, Color::green(), "overlay on top");
}

TEST_F(RenderTest, ACameraSpaceCanvasDrawsAmongTheSpritesAtItsSortingOrder) {
    // Red covers x 60..80, y 110..130; the backdrop the whole width, y 100..140, in screen pixels.
    Square("Red", {1, 1, 0}, Color::red());
    auto& backdrop = MakeCanvas("Backdrop", -1);
    auto& canvas = *backdrop.GetComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    MakeImage("Sky", backdrop, 0, 100, 100, 40, Color::blue());
    Square("Green", {1.5f, 1, 0}, Color::green(), -2);
    auto& hud = MakeCanvas("Hud");
    MakeImage("Button", hud, 0, 100, 10, 10, Color::white());
    auto shot = Shot();
    ExpectColor(*shot, 70, 120, Color::red(), "a sprite of order 0 over the backdrop of order -1");
    ExpectColor(*shot, 82, 120, Color::blue(), "the backdrop over a sprite of order -2");
    ExpectColor(*shot, 30, 120, Color::blue(), "laid out in screen pixels");
    ExpectColor(*shot, 5, 105, Color::white(), "overlays on top");
    ExpectColor(*Shot(false), 30, 120, Color::blue(), "the camera's own picture has it without the overlays");
    canvas.sortingOrder = 1;
    ExpectColor(*Shot(), 70, 120, Color::blue(), "raised above the sprites");
}

TEST_F(RenderTest, ReadPixelsCopiesARegion) {
    Square("Red", {0, 0, 0}, Color::red());
    auto shot = Shot();
    auto part = shot->ReadPixels({40, 90, 30, 20});
    ASSERT_EQ(part->width, 30);
    ASSERT_EQ(part->height, 20);
    ExpectColor(*part, 0, 0, Color::red(), "region origin");
    ExpectColor(*part, 25, 0, Color::black(), "outside the sprite");
    EXPECT_THROW(shot->ReadPixels({90, 0, 20, 10}), ArgumentError);
    EXPECT_THROW(shot->ReadPixels({0, 0, 0, 10}), ArgumentError);
}

TEST_F(RenderTest, PngFilesAreWrittenAndReadBack) {
    Square("Red", {0, 0, 0}, Color::red());
    auto& canvas = MakeCanvas("Canvas");
    MakeImage("Half", canvas, 0, 190, 10, 10, Color(0, 1, 0, 0.5f));
    camera_->backgroundColor = Color(0, 0, 0, 0);
    auto shot = Shot();
    const std::string path = DataFolder() + "/shot.png";
    PngWriter::Write(path, *shot);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    ASSERT_EQ(image.width, 100u);
    ASSERT_EQ(image.height, 200u);
    // The file's first row is the texture's top row.
    for (int y = 0; y < 200; y += 7) {
        for (int x = 0; x < 100; x += 3) {
            const std::size_t fileRow = static_cast<std::size_t>(199 - y);
            const std::size_t at = (fileRow * 100 + static_cast<std::size_t>(x)) * 4;
            const std::size_t src = (static_cast<std::size_t>(y) * 100 + static_cast<std::size_t>(x)) * 4;
            ASSERT_TRUE(std::equal(pixels.begin() + static_cast<std::ptrdiff_t>(at),
                                   pixels.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                   shot->pixels.begin() + static_cast<std::ptrdiff_t>(src)))
                << x << "," << y;
        }
    }
    EXPECT_EQ(pixels[3], 128) << "the half-transparent corner keeps its alpha";
    EXPECT_EQ(pixels[(199 - 100) * 400 + 50 * 4], 255) << "red in the middle";
}

TEST_F(RenderTest, PngWriteFailuresNameTheFileAndLeaveNothing) {
    auto shot = Shot();
    const std::string path = DataFolder() + "/missing-folder/shot.png";
    try {
        PngWriter::Write(path, *shot);
        FAIL() << "expected an error";
    } catch (const ImageWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    RenderTexture empty(0, 0);
    EXPECT_THROW(PngWriter::Encode(empty), ImageWriteError);
    std::filesystem::create_directory(DataFolder() + "/taken.png");
    EXPECT_THROW(PngWriter::Write(DataFolder() + "/taken.png", *shot), ImageWriteError);
}

} // namespace
