#include "platform/render/Texture.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

void RenderTexture::Clear(Color c) {
    const std::uint8_t alpha = format == TextureFormat::RGB24 ? 255 : ToByte(c.a);
    const std::uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha};
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        std::copy(rgba, rgba + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RenderTexture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    pixels[i] = ToByte(c.r);
    pixels[i + 1] = ToByte(c.g);
    pixels[i + 2] = ToByte(c.b);
    pixels[i + 3] = format == TextureFormat::RGB24 ? 255 : ToByte(c.a);
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::clear();
    }
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
}

std::shared_ptr<RenderTexture> RenderTexture::ReadPixels(const Rect& area) const {
    const int x0 = static_cast<int>(std::lround(area.x));
    const int y0 = static_cast<int>(std::lround(area.y));
    const int w = static_cast<int>(std::lround(area.width));
    const int h = static_cast<int>(std::lround(area.height));
    if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > width || y0 + h > height) {
        throw ArgumentError("ReadPixels area " + std::to_string(x0) + "," + std::to_string(y0) + " " +
                            std::to_string(w) + "x" + std::to_string(h) + " is outside the " + std::to_string(width) +
                            "x" + std::to_string(height) + " texture");
    }
    auto copy = std::make_shared<RenderTexture>(w, h, format);
    for (int y = 0; y < h; ++y) {
        const auto from =
            pixels.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y0 + y) * width + x0) * 4);
        std::copy(from, from + static_cast<std::ptrdiff_t>(w) * 4,
                  copy->pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w * 4));
    }
    return copy;
}

} // namespace platform
