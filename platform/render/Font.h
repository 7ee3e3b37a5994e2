#pragma once
// Font: one face of a font file, drawn with FreeType. Glyphs are rendered once per pixel size and kept;
// a code point the face lacks draws the face's own missing-glyph box.
//
// Fonts are found by resource path in the media manifest ("font" entries with "file", a font file
// name looked up in the system font folders, and "family", the face inside a collection); a path
// that names no usable font gives the default font (the first manifest font that loads, or any
// installed face as a last resort), so text always draws something.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Coverage of one glyph (row 0 at the top), placed from the pen position on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; // pixels right of the pen
    int top = 0;  // pixels above the baseline
    float advance = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font at a resource path, or the default font; null only when no face loads at all.
    static Font* Find(const std::string& resourcePath);
    // Drops every loaded face (a new assets folder may name other files).
    static void Reset();

    const std::string& familyName() const { return family_; }
    const GlyphBitmap& Glyph(char32_t codePoint, int pixelSize);
    bool HasGlyph(char32_t codePoint) const;
    // Distance between baselines and the baseline's depth below the line top, at a pixel size.
    float LineHeight(int pixelSize) const;
    float Ascent(int pixelSize) const;

private:
    Font() = default;
    static std::unique_ptr<Font> Open(const std::string& file, const std::string& family);

    void* face_ = nullptr; // FT_Face
    std::string family_;
    std::map<std::uint64_t, GlyphBitmap> glyphs_;
    int sizeSet_ = 0;
};

} // namespace platform
