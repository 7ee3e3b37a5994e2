#pragma once
// Image: a sprite widget. Simple, sliced and tiled images paint their whole rect; filled images
// paint the filled part (horizontal or vertical fill from either end).

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    // Canvas units per world unit: a sprite of 100 pixels per unit shows at its pixel size.
    static constexpr float ReferencePixelsPerUnit = 100;

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (horizontal) or bottom (vertical), 1 from the right or top.
    int fillOrigin = 0;
    // Simple and filled images keep the sprite's shape, centred in the rect.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    // Sizes the rect to the sprite (pixel size scaled by the reference pixels per unit); no sprite, no change.
    void SetNativeSize();

protected:
    Color PaintColor() const override;
    std::optional<Rect> PaintRect() const override;
    std::shared_ptr<RenderTexture> PaintPicture(Rect& uv) const override;

private:
    // The rect the picture fills: the whole rect, or the sprite's shape inside it.
    Rect ShapeRect() const;
    float fillAmount_ = 1;
};

} // namespace platform
