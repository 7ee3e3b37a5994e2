#pragma once
// RawImage: a widget showing a texture (a render target, a video frame) through a uv rectangle.

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace platform {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in 0..1 texture coordinates.
    Rect uvRect{0, 0, 1, 1};

    // Sizes the rect to the texture's pixels times the uv rect; no texture, no change.
    void SetNativeSize();

protected:
    std::shared_ptr<RenderTexture> PaintPicture(Rect& uv) const override {
        uv = uvRect;
        return std::dynamic_pointer_cast<RenderTexture>(texture);
    }
};

} // namespace platform
