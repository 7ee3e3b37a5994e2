/*
 * Turns tagged UTF-8 text into lines of positioned glyphs and blends them into a pixel buffer.
 * Layout picks a font size and hands it to LayoutAt, where Letters resolves the tags and a
 * LineBuilder takes the resulting letters in order, breaking and measuring lines. Draw starts from
 * that layout, drops lines that do not fit, aligns the rest and passes their glyphs to PaintGlyph.
 * Font and tag sizes are canvas units until PixelSize converts them; boxes, pens and line heights
 * are pixels, with y growing upwards.
 */
#include "platform/ui/TextDrawing.h"

#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {

namespace {
struct Letter {
    char32_t codePoint;
    float size; // canvas units
    Color color;
};

// The story formatter joins English words with no-break spaces; a line still breaks there rather than
// inside a word.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0;
}

// Wide letters (CJK and the like) may break a line on either side.
bool IsWide(char32_t c) {
    return Text::Advance(c) >= 1.0f;
}

std::string_view TagBody(std::string_view tag) {
    return tag.substr(1, tag.size() - 2);
}

std::string Unquoted(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return std::string(v);
}

// The letters of the text with the size and colour their tags give them; tags that cannot be read
// keep the size and colour they are in.
std::vector<Letter> Letters(const Text& text, float baseSize, Color baseColor) {
    std::vector<Letter> out;
    // The bottom entry of each stack is the base and is never popped, so back() stays valid when
    // the text has more closers than openers.
    std::vector<float> sizes{baseSize};
    std::vector<Color> colors{baseColor};
    const std::string_view s(text.text);
    auto it = s.begin();
    while (it != s.end()) {
        const auto at = static_cast<std::size_t>(it - s.begin());
        if (*it == '<' && text.supportRichText) {
            if (const std::size_t length = Text::TagLength(s, at)) {
                const std::string_view body = TagBody(s.substr(at, length));
                const auto eq = body.find('=');
                const std::string_view name = body.substr(0, eq);
                const std::string value = eq == std::string_view::npos ? "" : Unquoted(body.substr(eq + 1));
                if (name == "size") {
                    const float v = std::strtof(value.c_str(), nullptr);
                    // A size that does not parse or is not above 0 repeats the current one, so its
                    // closer still pops an entry of its own.
                    sizes.push_back(v > 0 ? v : sizes.back());
                } else if (name == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else if (name == "color") {
                    Color c = TextDrawing::ParseTagColor(value).value_or(colors.back());
                    c.a *= baseColor.a;
                    colors.push_back(c);
                } else if (name == "/color" && colors.size() > 1) {
                    colors.pop_back();
                }
                it += static_cast<std::ptrdiff_t>(length);
                continue;
            }
        }
        char32_t c = 0xFFFD;
        try {
            c = static_cast<char32_t>(utf8::next(it, s.end()));
        } catch (const utf8::exception&) {
            // One bad byte becomes one U+FFFD letter and reading resumes at the next byte, so the
            // loop moves on and later text survives.
            it = s.begin() + static_cast<std::ptrdiff_t>(at) + 1;
        }
        out.push_back({c, sizes.back(), colors.back()});
    }
    return out;
}

// Rounds to whole pixels, never below 1: 14 units at 1.5 pixels per unit give 21.
int PixelSize(float units, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

// Greedy line breaker: letters come in text order through Add, then one call to Done closes the
// last line and moves the lines out. pen_ is where the next glyph goes, breakAt_ the index just
// after the last space or wide letter of the open line (0 when there is none), and wrapped_ is set
// when that line began by wrapping rather than at a line break.
class LineBuilder {
public:
    LineBuilder(Font& font, float maxWidth, bool wrap, float lineSpacing, int emptyPixelSize)
        : font_(font), maxWidth_(maxWidth), wrap_(wrap), spacing_(lineSpacing), emptySize_(emptyPixelSize) {}

    void Add(const Letter& letter, int pixelSize) {
        if (letter.codePoint == '\n') {
            Finish();
            return;
        }
        // Other control characters, tabs and carriage returns included, take no room, so a CR LF
        // pair ends just one line.
        if (letter.codePoint < 0x20) {
            return;
        }
        const float advance = font_.Glyph(letter.codePoint, pixelSize).advance;
        // Spaces may run past the edge because Finish trims them, and a line's first glyph is
        // placed even when it is wider than the box. With a width of 40 and advances of 10, "ab
        // cd" overflows at d: the line keeps "ab", c moves to x 0 and d follows at 10.
        if (wrap_ && !line_.glyphs.empty() && pen_ + advance > maxWidth_ && !IsSpace(letter.codePoint)) {
            Wrap(IsWide(letter.codePoint));
        }
        // Spaces that would open a wrapped line are dropped; after '\n' they stay as indentation.
        if (line_.glyphs.empty() && wrapped_ && IsSpace(letter.codePoint)) {
            return;
        }
        if (IsWide(letter.codePoint)) {
            breakAt_ = line_.glyphs.size();
        }
        line_.glyphs.push_back({letter.codePoint, pixelSize, letter.color, pen_});
        pen_ += advance;
        if (IsSpace(letter.codePoint) || IsWide(letter.codePoint)) {
            breakAt_ = line_.glyphs.size();
        }
    }

    std::vector<TextLayoutLine> Done() {
        Finish();
        return std::move(lines_);
    }

private:
    // Ends the line at the last break before the pen; a word longer than the line breaks where it is.
    void Wrap(bool beforeWide) {
        // A wide letter may start a line, so all glyphs so far stay. Otherwise breakAt_ decides; 0
        // means one unbroken word fills the line, which is cut before the new letter.
        std::size_t at = beforeWide ? line_.glyphs.size() : breakAt_;
        if (at == 0 || at > line_.glyphs.size()) {
            at = line_.glyphs.size();
        }
        std::vector<TextLayoutGlyph> carry(line_.glyphs.begin() + static_cast<std::ptrdiff_t>(at), line_.glyphs.end());
        line_.glyphs.resize(at);
        // Finish resets pen_, so the carried glyphs are placed again from x 0. It also clears
        // wrapped_, which is why that is set afterwards.
        Finish();
        wrapped_ = true;
        for (TextLayoutGlyph& g : carry) {
            g.x = pen_;
            pen_ += font_.Glyph(g.codePoint, g.pixelSize).advance;
            line_.glyphs.push_back(g);
        }
    }

    void Finish() {
        // Trailing spaces go before the width is taken, or centred and right-aligned lines would
        // shift left.
        while (!line_.glyphs.empty() && IsSpace(line_.glyphs.back().codePoint)) {
            line_.glyphs.pop_back();
        }
        // A line without glyphs takes the height of the base size, so blank lines keep their room;
        // otherwise the biggest glyph decides.
        int biggest = emptySize_;
        if (!line_.glyphs.empty()) {
            biggest = 0;
            const TextLayoutGlyph& last = line_.glyphs.back();
            line_.width = last.x + font_.Glyph(last.codePoint, last.pixelSize).advance;
        }
        for (const TextLayoutGlyph& g : line_.glyphs) {
            biggest = std::max(biggest, g.pixelSize);
        }
        // Spacing scales the step to the next line but not the ascent, so the extra room falls
        // below the baseline.
        line_.height = font_.LineHeight(biggest) * spacing_;
        line_.ascent = font_.Ascent(biggest);
        lines_.push_back(std::move(line_));
        line_ = {};
        pen_ = 0;
        breakAt_ = 0;
        wrapped_ = false;
    }

    Font& font_;
    float maxWidth_;
    bool wrap_;
    float spacing_;
    int emptySize_;
    TextLayoutLine line_;
    std::vector<TextLayoutLine> lines_;
    float pen_ = 0;
    std::size_t breakAt_ = 0;
    bool wrapped_ = false;
};

TextLayout LayoutAt(const Text& text, Font& font, int fontSize, Vector2 box, float pixelsPerUnit, Color color) {
    TextLayout layout;
    layout.font = &font;
    layout.fontSize = fontSize;
    // Empty text gives no lines, while text made only of tags still gets one blank line.
    if (text.text.empty()) {
        return layout;
    }
    LineBuilder builder(font, box.x, text.horizontalOverflow == HorizontalWrapMode::Wrap, text.lineSpacing,
                        PixelSize(static_cast<float>(fontSize), pixelsPerUnit));
    // Best fit scales tagged sizes too: a size tag of 8 in a text of size 10, tried at 20, comes
    // out as 16 units.
    const float scale = static_cast<float>(fontSize) / static_cast<float>(std::max(1, text.fontSize));
    for (const Letter& letter : Letters(text, static_cast<float>(text.fontSize), color)) {
        builder.Add(letter, PixelSize(letter.size * scale, pixelsPerUnit));
    }
    layout.lines = builder.Done();
    for (const TextLayoutLine& line : layout.lines) {
        layout.height += line.height;
    }
    return layout;
}

bool Fits(const TextLayout& layout, Vector2 box) {
    if (layout.height > box.y + 0.5f) {
        return false;
    }
    return std::all_of(layout.lines.begin(), layout.lines.end(),
                       [&](const TextLayoutLine& l) { return l.width <= box.x + 0.5f; });
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Half-open ranges: x0 and y0 are painted, x1 and y1 are not.
struct PixelClip {
    int x0, y0, x1, y1;
};

void PaintGlyph(RenderTexture& target, const GlyphBitmap& glyph, int penX, int baseline, Color color,
                const PixelClip& clip) {
    const std::uint32_t alpha = Byte(color.a);
    const std::uint32_t r = Byte(color.r);
    const std::uint32_t g = Byte(color.g);
    const std::uint32_t b = Byte(color.b);
    for (int row = 0; row < glyph.height; ++row) {
        // Bitmap rows run from the top down while y grows upwards: with baseline 20 and top 10,
        // row 0 lands on y 29 and row 9 on y 20.
        const int y = baseline + glyph.top - 1 - row;
        if (y < clip.y0 || y >= clip.y1) {
            continue;
        }
        const std::uint8_t* cover = glyph.coverage.data() + static_cast<std::ptrdiff_t>(row) * glyph.width;
        std::uint8_t* out = target.pixels.data() + static_cast<std::size_t>(y) * target.width * 4;
        for (int col = 0; col < glyph.width; ++col) {
            const int x = penX + glyph.left + col;
            if (x < clip.x0 || x >= clip.x1 || cover[col] == 0) {
                continue;
            }
            // Coverage times the colour's alpha, rounded: coverage 128 in opaque white gives 128,
            // and over black each channel becomes 128. Since a and keep add up to 255, no channel
            // can overflow its byte.
            const std::uint32_t a = (cover[col] * alpha + 127) / 255;
            const std::uint32_t keep = 255 - a;
            std::uint8_t* p = out + static_cast<std::size_t>(x) * 4;
            p[0] = static_cast<std::uint8_t>((r * a + p[0] * keep + 127) / 255);
            p[1] = static_cast<std::uint8_t>((g * a + p[1] * keep + 127) / 255);
            p[2] = static_cast<std::uint8_t>((b * a + p[2] * keep + 127) / 255);
            p[3] = static_cast<std::uint8_t>(a + (p[3] * keep + 127) / 255);
        }
    }
}
} // namespace

std::optional<Color> TextDrawing::ParseTagColor(const std::string& value) {
    static const std::array<std::pair<const char*, const char*>, 22> Names{
        {{"aqua", "#00ffff"},   {"black", "#000000"},     {"blue", "#0000ff"},    {"brown", "#a52a2a"},
         {"cyan", "#00ffff"},   {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"}, {"green", "#008000"},
         {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
         {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#ffa500"},
         {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},  {"teal", "#008080"},
         {"white", "#ffffff"},  {"yellow", "#ffff00"}}};
    std::string hex = value;
    for (const auto& [name, code] : Names) {
        // Names match exactly, in lower case; the hex code found then goes through the same
        // parsing as a written one.
        if (value == name) {
            hex = code;
        }
    }
    if (hex.empty() || hex[0] != '#') {
        return std::nullopt;
    }
    hex.erase(0, 1);
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    // Short forms double each digit: f80 becomes ff8800, read as 1, 136/255 and 0.
    if (hex.size() == 3 || hex.size() == 4) {
        std::string wide;
        for (char c : hex) {
            wide += {c, c};
        }
        hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    auto channel = [&](std::size_t at) {
        return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return Color(channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f);
}

TextLayout TextDrawing::Layout(const Text& text, Vector2 boxSize, float pixelsPerUnit, Color color) {
    Font* font = Font::Find(text.font);
    if (font == nullptr) {
        return {};
    }
    if (!text.resizeTextForBestFit) {
        return LayoutAt(text, *font, text.fontSize, boxSize, pixelsPerUnit, color);
    }
    // If the limits are swapped, the maximum alone is used. With 10 and 40, sizes from 40 down to
    // 11 are tried in turn; 10 is then returned without a fit test, so text too long for its box
    // still gets a layout.
    const int smallest = std::max(1, std::min(text.resizeTextMinSize, text.resizeTextMaxSize));
    for (int size = std::max(smallest, text.resizeTextMaxSize); size > smallest; --size) {
        TextLayout layout = LayoutAt(text, *font, size, boxSize, pixelsPerUnit, color);
        if (Fits(layout, boxSize)) {
            return layout;
        }
    }
    return LayoutAt(text, *font, smallest, boxSize, pixelsPerUnit, color);
}

void TextDrawing::Draw(RenderTexture& target, const Text& text, const Rect& box, float pixelsPerUnit, Color color,
                       const std::optional<Rect>& clip) {
    TextLayout layout = Layout(text, {box.width, box.height}, pixelsPerUnit, color);
    if (layout.font == nullptr || layout.lines.empty()) {
        return;
    }
    if (text.verticalOverflow == VerticalWrapMode::Truncate) {
        // Lines that would stand below the rect are dropped; the first always shows.
        float used = 0;
        std::size_t keep = 0;
        for (const TextLayoutLine& line : layout.lines) {
            // In a box 30 high with lines of 14, the third would reach 42 and is dropped; the
            // height becomes 28, so alignment places only the kept lines.
            if (keep > 0 && used + line.height > box.height + 0.5f) {
                break;
            }
            used += line.height;
            ++keep;
        }
        layout.lines.resize(keep);
        layout.height = used;
    }
    // Starts from the target's bounds and is only narrowed, which keeps PaintGlyph's writes inside
    // the pixel buffer.
    PixelClip pc{0, 0, target.width, target.height};
    if (clip) {
        // A pixel is inside when its centre is: an edge at 2.3 starts at pixel 2, one at 2.6 at
        // pixel 3.
        pc.x0 = std::max(pc.x0, static_cast<int>(std::ceil(clip->xMin() - 0.5f)));
        pc.y0 = std::max(pc.y0, static_cast<int>(std::ceil(clip->yMin() - 0.5f)));
        pc.x1 = std::min(pc.x1, static_cast<int>(std::ceil(clip->xMax() - 0.5f)));
        pc.y1 = std::min(pc.y1, static_cast<int>(std::ceil(clip->yMax() - 0.5f)));
    }
    // Relies on TextAnchor listing three columns per row, top row first: MiddleRight is 5, so
    // column 2 and row 1.
    const int a = static_cast<int>(text.alignment);
    const int column = a % 3;
    const int row = a / 3;
    // The upper edge of the text block: 40 high in a box of 100 at y 0, it is 70 when centred and
    // 40 when set low.
    float top = row == 0 ? box.yMax() : (row == 1 ? box.y + (box.height + layout.height) / 2 : box.y + layout.height);
    for (const TextLayoutLine& line : layout.lines) {
        const float left =
            column == 0 ? box.x : (column == 1 ? box.x + (box.width - line.width) / 2 : box.xMax() - line.width);
        const int baseline = static_cast<int>(std::lround(top - line.ascent));
        for (const TextLayoutGlyph& g : line.glyphs) {
            const GlyphBitmap& bitmap = layout.font->Glyph(g.codePoint, g.pixelSize);
            PaintGlyph(target, bitmap, static_cast<int>(std::lround(left + g.x)), baseline, g.color, pc);
        }
        top -= line.height;
    }
}

} // namespace platform
