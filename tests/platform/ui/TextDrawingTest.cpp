// Text drawn with the real font, checked by the pixels it covers: scripts, tags, a partly revealed line,
// wrapping, best fit, a code point the font lacks and an empty string.
#include "platform/ui/TextDrawing.h"
#include "platform/device/Screen.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace platform;

namespace {

// What a text covered on a black screen.
struct Coverage {
    // The starting bounds are inverted, so the first lit pixel replaces all four, and a black
    // screen keeps right < left and gives width 0. Both ends count: columns 3 to 5 are 3 wide.
    int lit = 0;
    int red = 0; // lit pixels that are clearly red
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    int width() const { return right < left ? 0 : right - left + 1; }
    int height() const { return top < bottom ? 0 : top - bottom + 1; }
};

class TextDrawingTest : public ui_test::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        Resources::SetAssetsFolder(std::string(BRAKMOOR_SOURCE_DIR) + "/assets");
        Font::Reset();
        // Matches the 400x300 target in Shot, so label units and measured pixels agree. It is set
        // before the camera and the canvas are made.
        Screen::SetSize(400, 300);
        camera_ = &MakeCamera();
        camera_->backgroundColor = Color::black();
        canvas_ = &MakeCanvas("Canvas");
    }

    // Each call adds another label to the same canvas, so a test that wants a single text in its
    // shot must reuse the label or destroy the old one. White letters keep the red count at 0
    // unless a tag colours them.
    Text& Label(const std::string& content, float w = 400, float h = 300, int size = 40) {
        auto& text = MakeWidget("Label", *canvas_, 0, 0, w, h).AddComponent<Text>();
        text.text = content;
        text.fontSize = size;
        text.color = Color::white();
        return text;
    }

    // Renders into a fresh target, so one shot keeps nothing of the one before. Rows count
    // upwards: text at the top of the screen has a y near 299.
    Coverage Shot() {
        RenderTexture target(400, 300);
        camera_->Render(target, true);
        Coverage c;
        for (int y = 0; y < target.height; ++y) {
            for (int x = 0; x < target.width; ++x) {
                const Color p = target.GetPixel(x, y);
                // The brightest channel decides, so a letter covers the same pixels in red as in
                // white. Faint edge pixels below a quarter count as background.
                if (std::max({p.r, p.g, p.b}) < 0.25f) {
                    continue;
                }
                ++c.lit;
                // Stricter than the lit test: a soft red edge of 0.4 is lit but not counted as
                // red.
                c.red += p.r > 0.5f && p.g < 0.2f && p.b < 0.2f ? 1 : 0;
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
                c.bottom = std::min(c.bottom, y);
                c.top = std::max(c.top, y);
            }
        }
        return c;
    }

    Camera* camera_ = nullptr;
    GameObject* canvas_ = nullptr;
};

TEST_F(TextDrawingTest, EachScriptDrawsItsLettersAtTheTopLeftOfTheRect) {
    struct Case {
        const char* text;
        int minWidth;
        const char* what;
    };
    const Case cases[] = {
        {"Temple", 80, "Latin"},
        {"神廟信徒", 120, "traditional Chinese"},
        {"神庙信徒", 120, "simplified Chinese"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& label = Label(c.text);
        const Coverage shot = Shot();
        EXPECT_GT(shot.lit, 200);
        EXPECT_GE(shot.width(), c.minWidth);
        EXPECT_LE(shot.height(), 45) << "one line of 40";
        EXPECT_LT(shot.left, 10) << "upper left";
        EXPECT_GT(shot.top, 300 - 20);
        // The next label would otherwise be drawn over this one and both would be measured
        // together.
        GameObject::DestroyImmediate(&label.gameObject());
    }
    // A missing glyph is drawn as a box, which could meet the pixel counts above, so the fonts are
    // asked directly for the character that differs between the two scripts.
    EXPECT_TRUE(Font::Find("Font/NotoSansTC")->HasGlyph(U'廟'));
    EXPECT_TRUE(Font::Find("Font/NotoSansSC")->HasGlyph(U'庙'));
}

TEST_F(TextDrawingTest, TagsColourAndSizeWhatTheyHoldAndTakeNoRoom) {
    auto& plain = Label("ab");
    const Coverage plainShot = Shot();
    plain.text = "<color=#ff0000>ab</color>";
    const Coverage red = Shot();
    EXPECT_EQ(red.lit, plainShot.lit) << "the tag itself draws nothing";
    EXPECT_GT(red.red, red.lit * 3 / 4) << "all but the soft edges";
    EXPECT_EQ(plainShot.red, 0);
    plain.text = "a<size=80>b</size>";
    // Only b is doubled, from 40 to 80, but the height of the shot follows the tallest letter.
    EXPECT_GT(Shot().height(), plainShot.height() * 3 / 2);
    plain.text = "<b>ab</b>";
    EXPECT_EQ(Shot().width(), plainShot.width());
}

TEST_F(TextDrawingTest, OnlyTheRevealedLettersShow) {
    // The reveal hands the label the typed part with its tags closed.
    auto& label = Label("<color=#ff0000>abcdef</color>");
    const Coverage whole = Shot();
    label.text = "<color=#ff0000>abc</color>";
    const Coverage part = Shot();
    EXPECT_LT(part.lit, whole.lit * 3 / 4);
    EXPECT_LT(part.right, whole.right - 30);
    // The first letter stays in place, so revealing more text must not shift what is already
    // shown.
    EXPECT_EQ(part.left, whole.left);
}

TEST_F(TextDrawingTest, LongTextWrapsAtWordsAndCharactersInsideItsWidth) {
    auto& latin = Label("one two three four five six", 150, 300);
    const Coverage words = Shot();
    EXPECT_LE(words.right, 150);
    EXPECT_GT(words.height(), 100) << "several lines";
    // There are no spaces to break at. Three characters take about 120 px and a fourth would pass
    // 150, so the eight need three lines.
    latin.text = "信徒信徒信徒信徒";
    const Coverage wide = Shot();
    EXPECT_LE(wide.right, 150);
    EXPECT_GT(wide.height(), 80);
    // Words joined by no-break spaces, as the story's English lines come, break between the words.
    latin.text = "one\u00A0two\u00A0three";
    const Coverage joined = Shot();
    latin.text = "one two three";
    const Coverage spaced = Shot();
    // Equal pixel count and equal right edge mean that both strings broke at the same places.
    EXPECT_EQ(joined.lit, spaced.lit);
    EXPECT_EQ(joined.right, spaced.right);
    latin.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_GT(Shot().right, 250) << "no wrapping: one long line";
}

TEST_F(TextDrawingTest, BestFitShrinksTheTextIntoItsRect) {
    auto& label = Label("a rather long line of text", 200, 50, 40);
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 8;
    label.resizeTextMaxSize = 40;
    const Coverage fitted = Shot();
    EXPECT_GT(fitted.lit, 50);
    EXPECT_LE(fitted.right, 200);
    // The label sits at the bottom of the screen and y counts upwards, so its upper edge is at 50.
    EXPECT_LE(fitted.top, 50) << "inside the rect's 50 pixels";
    label.resizeTextForBestFit = false;
    // Wrapping has to be off as well, or the line at full size would break at 200 and its real
    // width would not show.
    label.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_GT(Shot().right, 200) << "at 40 the line does not fit";
}

TEST_F(TextDrawingTest, AMissingGlyphDrawsTheFontsBoxAndAnEmptyStringNothing) {
    auto& label = Label("\xEE\x80\x80"); // U+E000, in no font here
    // If the font did have this glyph, the shot below would say nothing about the missing-glyph
    // box, so the test stops here.
    ASSERT_FALSE(Font::Find("")->HasGlyph(0xE000));
    EXPECT_GT(Shot().lit, 20);
    label.text = "\xFF\xFE"; // not UTF-8: drawn as replacement boxes, never a crash
    EXPECT_GT(Shot().lit, 0);
    label.text = "";
    EXPECT_EQ(Shot().lit, 0);
}

TEST_F(TextDrawingTest, TagColoursReadEveryWrittenForm) {
    struct Case {
        const char* value;
        std::optional<Color> expected;
    };
    // Three digits are doubled, so f00 reads as ff0000, and an eight-digit form ends in alpha: 80
    // is 128 of 255. Five digits fit none of the accepted lengths, and gg has the right length but
    // is not hexadecimal; an empty optional means no colour.
    const Case cases[] = {
        {"#ff0000", Color(1, 0, 0, 1)}, {"#f00", Color(1, 0, 0, 1)}, {"#FF000080", Color(1, 0, 0, 128 / 255.0f)},
        {"red", Color(1, 0, 0, 1)},     {"#12345", std::nullopt},    {"nothing", std::nullopt},
        {"#gg0000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto got = TextDrawing::ParseTagColor(c.value);
        // Asserted so that both sides hold a value before they are read below; a mismatch ends the
        // whole test, not just this case.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            // The tolerance is below one 8-bit step of 1 / 255, about 0.0039, so a channel that is
            // off by one still fails.
            EXPECT_NEAR(got->r, c.expected->r, 1e-3);
            EXPECT_NEAR(got->a, c.expected->a, 1e-3);
        }
    }
}

} // namespace
