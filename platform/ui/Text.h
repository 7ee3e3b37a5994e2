#pragma once
// Text: a string widget. Layout code measures text by a fixed metric per code point, so sizes do
// not depend on which font is installed:
//   - wide code points (CJK ideographs, kana, hangul, full-width forms, emoji) take fontSize,
//   - zero-width ones (controls, combining marks, zero-width spaces, variation selectors) take 0,
//   - every other code point (ASCII included) takes fontSize / 2.
// Lines break at '\n'; a line is fontSize × lineSpacing high. Rich-text tags (<b>, <i>, <color=…>,
// <size=…> and their closers) take no room when supportRichText is on. No word wrapping is done.
// Drawing (TextDrawing) uses the real font: wrapping, alignment, tags, best fit.

#include "platform/ui/Graphic.h"

#include <string>
#include <string_view>

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

    std::string text; // UTF-8
    // Resource path of the font (recorded, not rendered).
    std::string font;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit: the largest size from resizeTextMaxSize down to resizeTextMinSize at which the text fits its
    // rect (size tags scale with it).
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // What a reader sees: the text without its rich-text tags.
    std::string ShownText() const;

    // Width of the widest line and height of all lines, by the metric above.
    float preferredWidth() const;
    float preferredHeight() const;

    // The metric on its own: widest line of `utf8` at `size`. Invalid bytes count as narrow characters.
    static float MeasureWidth(const std::string& utf8, float size, bool richText = true);
    static int LineCount(const std::string& utf8);
    // The advance of one code point, in font sizes (0, 0.5 or 1).
    static float Advance(char32_t codePoint);

    // The text without tags (when `richText`); bytes that are no tag stay.
    static std::string StripTags(const std::string& utf8, bool richText = true);
    // Length of a known rich-text tag starting at `at`, or 0 when the '<' there starts no tag.
    static std::size_t TagLength(std::string_view utf8, std::size_t at);

protected:
    std::optional<Rect> PaintRect() const override;
};

} // namespace platform
