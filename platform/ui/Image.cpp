#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetFillAmount(float value) {
    fillAmount_ = Mathf::Clamp01(value);
}

void Image::SetNativeSize() {
    if (!sprite) {
        return;
    }
    RectTransform& rt = rectTransform();
    const Vector2 size = sprite->size * (ReferencePixelsPerUnit / sprite->pixelsPerUnit);
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = size;
}

Color Image::PaintColor() const {
    return sprite && !sprite->HasPicture() ? sprite->tint * color : color;
}

Rect Image::ShapeRect() const {
    Rect r = rectTransform().rect();
    const bool keepsShape = type == ImageType::Simple || type == ImageType::Filled;
    if (preserveAspect && keepsShape && sprite && sprite->size.x > 0 && sprite->size.y > 0 && r.height > 0) {
        const float spriteAspect = sprite->size.x / sprite->size.y;
        if (r.width / r.height > spriteAspect) {
            const float w = r.height * spriteAspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / spriteAspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    return r;
}

std::shared_ptr<RenderTexture> Image::PaintPicture(Rect& uv) const {
    auto picture = sprite ? sprite->Picture() : nullptr;
    const auto painted = PaintRect();
    const Rect whole = ShapeRect();
    if (!picture || !painted || whole.width <= 0 || whole.height <= 0) {
        return nullptr;
    }
    // A filled image shows the part of its picture under the filled part, not the whole picture squeezed.
    uv = {(painted->x - whole.x) / whole.width, (painted->y - whole.y) / whole.height, painted->width / whole.width,
          painted->height / whole.height};
    return picture;
}

std::optional<Rect> Image::PaintRect() const {
    const Rect r = ShapeRect();
    if (type != ImageType::Filled) {
        return r;
    }
    if (fillAmount_ <= 0) {
        return std::nullopt;
    }
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        return Rect{fillOrigin == 0 ? r.x : r.xMax() - w, r.y, w, r.height};
    }
    const float h = r.height * fillAmount_;
    return Rect{r.x, fillOrigin == 0 ? r.y : r.yMax() - h, r.width, h};
}

} // namespace platform
