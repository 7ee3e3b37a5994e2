#include "platform/render/Rasteriser.h"

#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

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

void Rasteriser::DrawPicture(RenderTexture& target, const Rect& pixels, const RenderTexture& picture, const Rect& uv,
                             Color tint, bool flipX, bool flipY, const Rect& clip) {
    const Rect area = Intersect(pixels, clip);
    const int x0 = std::max(0, FirstCovered(area.xMin()));
    const int x1 = std::min(target.width, FirstCovered(area.xMax()));
    const int y0 = std::max(0, FirstCovered(area.yMin()));
    const int y1 = std::min(target.height, FirstCovered(area.yMax()));
    const std::uint32_t ta = ToByte(tint.a);
    if (x0 >= x1 || y0 >= y1 || ta == 0 || pixels.width <= 0 || pixels.height <= 0 || picture.width <= 0 ||
        picture.height <= 0) {
        return;
    }
    auto sample = [](float at, float start, float length, float uvStart, float uvLength, bool flip, int size) {
        float u = (at + 0.5f - start) / length;
        u = flip ? 1 - u : u;
        const int i = static_cast<int>(std::floor((uvStart + u * uvLength) * static_cast<float>(size)));
        return std::clamp(i, 0, size - 1);
    };
    std::vector<int> columns(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        columns[static_cast<std::size_t>(x - x0)] =
            sample(static_cast<float>(x), pixels.x, pixels.width, uv.x, uv.width, flipX, picture.width) * 4;
    }
    const std::uint32_t tr = ToByte(tint.r);
    const std::uint32_t tg = ToByte(tint.g);
    const std::uint32_t tb = ToByte(tint.b);
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;
    const std::size_t stride = static_cast<std::size_t>(target.width) * 4;
    const std::size_t sourceStride = static_cast<std::size_t>(picture.width) * 4;
    for (int y = y0; y < y1; ++y) {
        const int sy = sample(static_cast<float>(y), pixels.y, pixels.height, uv.y, uv.height, flipY, picture.height);
        const std::uint8_t* src = picture.pixels.data() + static_cast<std::size_t>(sy) * sourceStride;
        std::uint8_t* row = target.pixels.data() + static_cast<std::size_t>(y) * stride;
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* s = src + columns[static_cast<std::size_t>(x - x0)];
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            if (plain) {
                if (s[3] == 255) {
                    std::memcpy(p, s, 4);
                    continue;
                }
                if (s[3] == 0) {
                    continue;
                }
            }
            const std::uint32_t a = (s[3] * ta + 127) / 255;
            if (a == 0) {
                continue;
            }
            const std::uint32_t keep = 255 - a;
            const std::uint32_t r = (s[0] * tr + 127) / 255;
            const std::uint32_t g = (s[1] * tg + 127) / 255;
            const std::uint32_t b = (s[2] * tb + 127) / 255;
            p[0] = static_cast<std::uint8_t>((r * a + p[0] * keep + 127) / 255);
            p[1] = static_cast<std::uint8_t>((g * a + p[1] * keep + 127) / 255);
            p[2] = static_cast<std::uint8_t>((b * a + p[2] * keep + 127) / 255);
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
