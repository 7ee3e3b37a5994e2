#pragma once
// TextDrawing: lays a Text out with the real font and paints its glyphs into a render texture.
// Lines break at '\n' and, when the text wraps, before the word (or the CJK character) that would
// cross the rect's right edge. <color=…> and <size=…> change the colour and size of what they hold;
// <b> and <i> take no room. Best fit tries sizes from the largest down until the text fits its rect.
// Sizes and positions here are target pixels; `pixelsPerUnit` turns canvas units into them.

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Font;
class RenderTexture;
class Text;

struct TextLayoutGlyph {
    char32_t codePoint = 0;
    int pixelSize = 0;
    Color color;
    float x = 0; // pen position from the line's left end
};

struct TextLayoutLine {
    std::vector<TextLayoutGlyph> glyphs;
    float width = 0;
    float height = 0; // baseline to baseline, line spacing included
    float ascent = 0;
};

struct TextLayout {
    Font* font = nullptr;
    std::vector<TextLayoutLine> lines;
    float height = 0;
    int fontSize = 0; // the size used (best fit picks one)
};

class TextDrawing {
public:
    // The layout of `text` in a box of `boxSize` pixels; `color` is what untagged letters take.
    static TextLayout Layout(const Text& text, Vector2 boxSize, float pixelsPerUnit, Color color);
    // Paints `text` aligned in `box` (pixels, y up); only pixels inside `clip` (and the target) change.
    static void Draw(RenderTexture& target, const Text& text, const Rect& box, float pixelsPerUnit, Color color,
                     const std::optional<Rect>& clip);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name, as colour tags take them.
    static std::optional<Color> ParseTagColor(const std::string& value);
};

} // namespace platform
