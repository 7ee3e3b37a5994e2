#pragma once
// Graphic: a widget that draws: colour, whether it catches the pointer, and the rectangle a screenshot
// paints for it.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>
#include <optional>

namespace platform {

class Canvas;
class RenderTexture;
class Material;
class RectTransform;

// What the rasteriser paints for one graphic: a box in its canvas's world space (screen pixels for
// overlays), its colour with the effective alpha, and the clip of the masks above it.
struct GraphicPaint {
    std::array<Vector3, 4> corners; // bottom-left, top-left, top-right, bottom-right
    Color color;
    std::optional<Rect> clip;
    // The picture drawn over the box (null: a flat colour) and the part of it shown.
    std::shared_ptr<RenderTexture> picture;
    Rect uv{0, 0, 1, 1};
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Null: the default (white). Its "_Color" tints what is painted; graphics may share one.
    std::shared_ptr<Material> material;

    // Throws InvalidOperationError when the object was not made with a RectTransform.
    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // Colour alpha times the canvas groups above.
    float EffectiveAlpha() const;
    // Null when it draws nothing (inactive, disabled, nothing to show).
    std::optional<GraphicPaint> Paint();
    // Whether a screen point hits this graphic, ignoring what lies above it: it must be a raycast
    // target, active and enabled, not under a group that lets rays through, and inside every mask.
    bool Raycast(Vector2 screen);

protected:
    // The colour before the groups' alpha (images multiply in their sprite's tint).
    virtual Color PaintColor() const { return color; }
    // The local rectangle painted (null: nothing); the whole rect by default.
    virtual std::optional<Rect> PaintRect() const;
    // The picture over the painted rectangle and the part of it shown there; null by default.
    virtual std::shared_ptr<RenderTexture> PaintPicture(Rect& uv) const;

private:
    std::optional<Rect> MaskClip() const;
};

} // namespace platform
