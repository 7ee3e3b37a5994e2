#pragma once
// Text: a string widget. Without real fonts, text is measured by a fixed metric per code point:
//   - wide code points (CJK ideographs, kana, hangul, full-width forms, emoji) take fontSize,
//   - zero-width ones (controls, combining marks, zero-width spaces, variation selectors) take 0,
//   - every other code point (ASCII included) takes fontSize / 2.
// Lines break at '\n'; a line is fontSize × lineSpacing high. Rich-text tags (<b>, <i>, <color=…>,
// <size=…> and their closers) take no room when supportRichText is on. No word wrapping is done.
// A screenshot paints the measured text box, aligned in the rect and clipped to it.

#include "platform/ui/Graphic.h"

#include <string>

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

    // Width of the widest line and height of all lines, by the metric above.
    float preferredWidth() const;
    float preferredHeight() const;

    // The metric on its own: widest line of `utf8` at `size`. Invalid bytes count as narrow characters.
    static float MeasureWidth(const std::string& utf8, float size, bool richText = true);
    static int LineCount(const std::string& utf8);
    // The advance of one code point, in font sizes (0, 0.5 or 1).
    static float Advance(char32_t codePoint);

protected:
    std::optional<Rect> PaintRect() const override;
};

} // namespace platform
