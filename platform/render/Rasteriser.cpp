#include "platform/render/Rasteriser.h"

#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// First pixel whose centre is at or right of the edge.
int FirstCovered(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}
} // namespace

void Rasteriser::FillRect(RenderTexture& target, const Rect& pixels, Color color) {
    const int x0 = std::max(0, FirstCovered(pixels.xMin()));
    const int x1 = std::min(target.width, FirstCovered(pixels.xMax()));
    const int y0 = std::max(0, FirstCovered(pixels.yMin()));
    const int y1 = std::min(target.height, FirstCovered(pixels.yMax()));
    const std::uint32_t a = ToByte(color.a);
    if (x0 >= x1 || y0 >= y1 || a == 0) {
        return;
    }
    const std::uint8_t src[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), static_cast<std::uint8_t>(a)};
    const std::size_t stride = static_cast<std::size_t>(target.width) * 4;
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = target.pixels.data() + static_cast<std::size_t>(y) * stride;
        if (a == 255) {
            for (int x = x0; x < x1; ++x) {
                std::memcpy(row + static_cast<std::size_t>(x) * 4, src, 4);
            }
            continue;
        }
        const std::uint32_t keep = 255 - a;
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            for (int ch = 0; ch < 3; ++ch) {
                p[ch] = static_cast<std::uint8_t>((src[ch] * a + p[ch] * keep + 127) / 255);
            }
            p[3] = static_cast<std::uint8_t>(a + (p[3] * keep + 127) / 255);
        }
    }
}

Rect Rasteriser::Span(Vector2 a, Vector2 b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

Rect Rasteriser::Around(std::initializer_list<Vector2> points) {
    Rect box;
    bool first = true;
    for (const Vector2& p : points) {
        box = first ? Rect{p.x, p.y, 0, 0}
                    : Span({std::min(box.xMin(), p.x), std::min(box.yMin(), p.y)},
                           {std::max(box.xMax(), p.x), std::max(box.yMax(), p.y)});
        first = false;
    }
    return box;
}

Rect Rasteriser::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace platform
