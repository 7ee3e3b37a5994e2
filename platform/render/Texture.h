#pragma once
// Texture assets: a size and, for render targets and decoded frames, RGBA pixels.

#include "platform/core/Math.h"
#include "platform/scene/Resources.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Texture : public Asset {
public:
    Texture(std::string n, int w, int h) : Asset(std::move(n)), width(w), height(h) {}
    int width;
    int height;
};

// How a texture's pixels are kept: RGB24 has no alpha, so its pixels are always opaque.
enum class TextureFormat { RGBA32, RGB24 };

// A texture with pixels of its own (render targets, screenshots, video frames). Row 0 is the bottom.
class RenderTexture : public Texture {
public:
    RenderTexture(int w, int h, TextureFormat f = TextureFormat::RGBA32)
        : Texture("RenderTexture", w, h), format(f), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    TextureFormat format;
    std::vector<std::uint8_t> pixels; // RGBA, 8 bits a channel (alpha 255 throughout in RGB24)
    void Clear(Color c);
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // A copy of the pixels inside `area` (rounded to whole pixels); throws ArgumentError when the area
    // is empty or reaches outside the texture.
    std::shared_ptr<RenderTexture> ReadPixels(const Rect& area) const;
};

} // namespace platform
