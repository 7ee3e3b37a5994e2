/*
 * Makes new textures and sprites out of cameras and existing textures, whose own pixels are read
 * and not changed. Pixels are handled as four bytes each, row by row, for RGB24 targets too, which
 * is why the byte offsets step by 4. Where a size is checked, the check comes first and throws, so
 * the loops after it can rely on at least one texel.
 */
#include "framework/util/TextureUtils.h"

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace platform;

namespace Zentrok {

namespace {
// Called before the target is allocated; what names the offending texture in the message.
void CheckSize(int width, int height, const char* what) {
    if (width < 1 || height < 1) {
        throw ArgumentError(std::string("TextureUtils: ") + what + " needs a size of at least 1x1, not " +
                            std::to_string(width) + "x" + std::to_string(height));
    }
}

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and then 128, while values outside 0
// to 1 end at 0 or 255.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// One channel of the source at (u, v), interpolated between the four nearest texel centres; the
// edges repeat their outer texels.
float Bilinear(const RenderTexture& source, float u, float v, int channel) {
    // Texel centres lie half a texel in, hence the -0.5: with a width of 4, u = 0.5 gives x = 1.5,
    // an even mix of texels 1 and 2.
    const float x = u * static_cast<float>(source.width) - 0.5f;
    const float y = v * static_cast<float>(source.height) - 0.5f;
    // floor and not a plain cast, because u = 0 gives x = -0.5, which has to become -1 for fx to
    // be 0.5; a cast would give 0.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    auto texel = [&source, channel](int tx, int ty) {
        tx = std::clamp(tx, 0, source.width - 1);
        ty = std::clamp(ty, 0, source.height - 1);
        return static_cast<float>(
            source.pixels[(static_cast<std::size_t>(ty) * source.width + tx) * 4 + static_cast<std::size_t>(channel)]);
    };
    const float bottom = texel(x0, y0) + (texel(x0 + 1, y0) - texel(x0, y0)) * fx;
    const float top = texel(x0, y0 + 1) + (texel(x0 + 1, y0 + 1) - texel(x0, y0 + 1)) * fx;
    return bottom + (top - bottom) * fy;
}
} // namespace

std::shared_ptr<RenderTexture> TextureUtils::GetScreenShot(int superSize) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        throw InvalidOperationError("TextureUtils: no camera draws the screen to capture");
    }
    // Zero and negative factors count as 1, so the target is never smaller than the screen.
    const int scale = std::max(1, superSize);
    auto shot =
        std::make_shared<RenderTexture>(Screen::width() * scale, Screen::height() * scale, TextureFormat::RGB24);
    camera->Render(*shot, true);
    return shot;
}

std::shared_ptr<RenderTexture> TextureUtils::GetTextureWithScale(const RenderTexture& source, int width, int height) {
    CheckSize(width, height, "a scaled texture");
    CheckSize(source.width, source.height, "the texture to scale");
    auto scaled = std::make_shared<RenderTexture>(width, height, source.format);
    for (int y = 0; y < height; ++y) {
        // Both sides become float first, since an integer division would give 0 for each row below
        // height.
        const float v = static_cast<float>(y) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(width);
            std::uint8_t* pixel = scaled->pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            for (int channel = 0; channel < 4; ++channel) {
                // The blend stays between its four texels, so the rounded value fits a byte.
                pixel[channel] = static_cast<std::uint8_t>(std::lround(Bilinear(source, u, v, channel)));
            }
        }
    }
    return scaled;
}

std::shared_ptr<RenderTexture> TextureUtils::GenerateScreenShotWith(const Camera& camera) {
    return GenerateScreenShotWith(camera, Screen::width(), Screen::height());
}

std::shared_ptr<RenderTexture> TextureUtils::GenerateScreenShotWith(const Camera& camera, int width, int height) {
    CheckSize(width, height, "a camera shot");
    // Our cameras draw straight into the target they are handed, so there is no camera target or
    // active target to restore, and the temporary one goes with this scope.
    RenderTexture temporary(width, height);
    camera.Render(temporary, false);
    auto shot = std::make_shared<RenderTexture>(width, height, TextureFormat::RGB24);
    shot->pixels = temporary.pixels;
    // The camera's alpha came along with the copied colours; it is overwritten so that the shot is
    // opaque even where the camera left its target transparent.
    for (std::size_t i = 3; i < shot->pixels.size(); i += 4) {
        shot->pixels[i] = 255;
    }
    return shot;
}

std::shared_ptr<RenderTexture> TextureUtils::GetTextureWithColorFilter(const RenderTexture& source, Color filterColor) {
    const std::uint8_t filter[4] = {Byte(filterColor.r), Byte(filterColor.g), Byte(filterColor.b), Byte(filterColor.a)};
    auto filtered = std::make_shared<RenderTexture>(source.width, source.height, source.format);
    filtered->pixels = source.pixels;
    for (std::size_t i = 0; i + 4 <= filtered->pixels.size(); i += 4) {
        std::uint8_t* pixel = filtered->pixels.data() + i;
        // All four channels have to match: a filter of opaque green leaves a half-transparent
        // green pixel alone.
        if (std::equal(pixel, pixel + 4, filter)) {
            std::fill(pixel, pixel + 4, 0);
        }
    }
    return filtered;
}

std::shared_ptr<Sprite> TextureUtils::GenerateSpriteWith(const std::shared_ptr<RenderTexture>& source) {
    return GenerateSpriteWith(source, Vector2(0, 0));
}

std::shared_ptr<Sprite> TextureUtils::GenerateSpriteWith(const std::shared_ptr<RenderTexture>& source, Vector2 pivot) {
    if (!source) {
        throw ArgumentError("TextureUtils: a sprite needs a texture");
    }
    auto sprite = std::make_shared<Sprite>(source->name);
    // One unit per texel: a 640x360 texture gives a size of (640, 360).
    sprite->size = Vector2(static_cast<float>(source->width), static_cast<float>(source->height));
    sprite->pivot = pivot;
    sprite->texture = source;
    return sprite;
}

} // namespace Zentrok
