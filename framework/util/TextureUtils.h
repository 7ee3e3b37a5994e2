#pragma once
// TextureUtils: screenshots, scaled and filtered copies of textures, and sprites made from textures,
// on the engine's render textures (photo mode keeps and shows its pictures through these).

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <memory>

namespace platform {
class Camera;
}

namespace Zentrok {

class TextureUtils {
public:
    // The screen as the player sees it: the main camera with the overlay canvases, at the screen's
    // size times `superSize` (1 when less). InvalidOperationError when no camera draws the screen.
    static std::shared_ptr<platform::RenderTexture> GetScreenShot(int superSize);
    // A new texture of the given size and the source's format; pixel (x, y) is the source sampled
    // bilinearly at (x / width, y / height). ArgumentError for a size below 1.
    static std::shared_ptr<platform::RenderTexture> GetTextureWithScale(const platform::RenderTexture& source,
                                                                        int width, int height);
    // What the camera alone sees (no overlay canvases), at the camera's pixel size or the given one, as a
    // new RGB texture. The temporary target lives only for the call.
    static std::shared_ptr<platform::RenderTexture> GenerateScreenShotWith(const platform::Camera& camera);
    static std::shared_ptr<platform::RenderTexture> GenerateScreenShotWith(const platform::Camera& camera, int width,
                                                                           int height);
    // A copy in which every pixel of `filterColor` (compared at the texture's 8 bits a channel) becomes
    // transparent black.
    static std::shared_ptr<platform::RenderTexture> GetTextureWithColorFilter(const platform::RenderTexture& source,
                                                                              platform::Color filterColor);
    // A sprite of the whole texture, pivot (0, 0) unless given.
    static std::shared_ptr<platform::Sprite> GenerateSpriteWith(const std::shared_ptr<platform::RenderTexture>& source);
    static std::shared_ptr<platform::Sprite> GenerateSpriteWith(const std::shared_ptr<platform::RenderTexture>& source,
                                                                platform::Vector2 pivot);
};

} // namespace Zentrok
