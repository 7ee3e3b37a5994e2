#include "platform/render/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/scene/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("FreeType could not start: no text will be drawn");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

constexpr std::array<const char*, 3> FontFolders{"/usr/share/fonts", "/usr/local/share/fonts", "/usr/lib/fonts"};

// Full path of a font file by name, searched once per name in the system font folders.
std::string LocateFile(const std::string& fileName) {
    static std::map<std::string, std::string> found;
    if (auto it = found.find(fileName); it != found.end()) {
        return it->second;
    }
    std::string path;
    for (const char* folder : FontFolders) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename() == fileName) {
                path = it->path().string();
                break;
            }
        }
        if (!path.empty()) {
            break;
        }
    }
    found[fileName] = path;
    return path;
}

struct FontState {
    std::map<std::string, std::unique_ptr<Font>> byPath;
    std::map<std::string, Font*> resolved;
    bool defaultTried = false;
    Font* fallback = nullptr;
};
FontState& S() {
    static FontState state;
    return state;
}
StaticReset reset("Font", [] { S().resolved.clear(); });

// Last resort when the manifest names no font that loads: any common Latin face.
constexpr std::array<const char*, 2> SystemFallbacks{"DejaVuSans.ttf", "NotoSansCJK-Regular.ttc"};
} // namespace

Font::~Font() {
    if (face_ != nullptr) {
        FT_Done_Face(static_cast<FT_Face>(face_));
    }
}

std::unique_ptr<Font> Font::Open(const std::string& file, const std::string& family) {
    const std::string path = LocateFile(file);
    FT_Library lib = Library();
    if (path.empty() || lib == nullptr) {
        return nullptr;
    }
    FT_Face probe = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &probe) != 0) {
        return nullptr;
    }
    const FT_Long faces = probe->num_faces;
    FT_Face chosen = nullptr;
    for (FT_Long i = 0; i < faces && chosen == nullptr; ++i) {
        FT_Face face = i == 0 ? probe : nullptr;
        if (face == nullptr && FT_New_Face(lib, path.c_str(), i, &face) != 0) {
            continue;
        }
        if (family.empty() || (face->family_name != nullptr && family == face->family_name)) {
            chosen = face;
        } else if (face != probe) {
            FT_Done_Face(face);
        }
    }
    if (chosen != probe) {
        FT_Done_Face(probe);
    }
    if (chosen == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->face_ = chosen;
    font->family_ = chosen->family_name != nullptr ? chosen->family_name : file;
    return font;
}

Font* Font::Find(const std::string& resourcePath) {
    auto& s = S();
    if (auto it = s.resolved.find(resourcePath); it != s.resolved.end()) {
        return it->second;
    }
    auto load = [&s](const std::string& path) -> Font* {
        auto entry = Resources::Load<ManifestAsset>(path);
        if (!entry || entry->kind != "font") {
            return nullptr;
        }
        const std::string file = entry->data.value("file", "");
        const std::string family = entry->data.value("family", "");
        const std::string key = file + "#" + family;
        if (auto it = s.byPath.find(key); it != s.byPath.end()) {
            return it->second.get();
        }
        auto font = file.empty() ? nullptr : Open(file, family);
        if (!font) {
            Log::Warning("font '" + path + "' (" + (file.empty() ? "no file" : file) +
                         ") is not installed; text uses the default font");
            s.byPath[key] = nullptr;
            return nullptr;
        }
        return (s.byPath[key] = std::move(font)).get();
    };
    Font* font = resourcePath.empty() ? nullptr : load(resourcePath);
    if (font == nullptr) {
        for (const std::string& path : Resources::ManifestPaths("font")) {
            if ((font = load(path)) != nullptr) {
                break;
            }
        }
    }
    if (font == nullptr) {
        if (!s.defaultTried) {
            s.defaultTried = true;
            for (const char* file : SystemFallbacks) {
                if (auto f = Open(file, "")) {
                    s.fallback = f.get();
                    s.byPath[std::string(file) + "#"] = std::move(f);
                    break;
                }
            }
        }
        font = s.fallback;
    }
    s.resolved[resourcePath] = font;
    return font;
}

void Font::Reset() {
    S().resolved.clear();
}

bool Font::HasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(static_cast<FT_Face>(face_), codePoint) != 0;
}

float Font::LineHeight(int pixelSize) const {
    auto* face = static_cast<FT_Face>(face_);
    return static_cast<float>(face->height) * static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
}

float Font::Ascent(int pixelSize) const {
    auto* face = static_cast<FT_Face>(face_);
    return static_cast<float>(face->ascender) * static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
}

const GlyphBitmap& Font::Glyph(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    auto* face = static_cast<FT_Face>(face_);
    GlyphBitmap glyph;
    if (sizeSet_ != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        sizeSet_ = pixelSize;
    }
    // Index 0 is the face's missing-glyph box: a code point it lacks still shows that something is there.
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        glyph.width = static_cast<int>(bm.width);
        glyph.height = static_cast<int>(bm.rows);
        glyph.left = face->glyph->bitmap_left;
        glyph.top = face->glyph->bitmap_top;
        glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y) {
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
        }
    }
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

} // namespace platform
