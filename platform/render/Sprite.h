#pragma once
// Sprite: a picture from the media manifest: pixel size, pivot (0..1 of the size), pixels per unit,
// its drawing (assets/art/<path>.svg or .png, rasterised once at its size on first use) and the flat
// colour that stands in when the drawing is missing.

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

#include <memory>

namespace platform {

class Sprite : public Asset {
public:
    explicit Sprite(std::string n) : Asset(std::move(n)) {}
    Vector2 size{100, 100};    // pixels
    Vector2 pivot{0.5f, 0.5f}; // normalised
    float pixelsPerUnit = 100;
    Color tint = Color::white(); // what a screenshot paints for it when it has no picture
    // The drawing found for it at load; empty when there is none.
    // The texture it was made from, when it was made at run time (photos); null for manifest pictures.
    std::shared_ptr<Texture> texture;
    std::string pictureFile;
    bool HasPicture() const { return Picture() != nullptr; }
    // Its pixels at its size (the run-time texture for photos); null without a picture or when the
    // drawing fails (logged once).
    std::shared_ptr<RenderTexture> Picture() const;
    // World-space size in units.
    Vector2 bounds() const { return size / pixelsPerUnit; }

    // Registers the "sprite" manifest kind: {"path", "width", "height", "pivot": [x, y], "pixelsPerUnit", "color":
    // "#RRGGBB[AA]"}.
    static void RegisterKind();
    // Where the drawing of a sprite path would lie in an assets folder, without its extension.
    static std::string ArtStem(const std::string& assetsFolder, const std::string& path);

private:
    mutable std::shared_ptr<RenderTexture> picture_;
    mutable bool pictureTried_ = false;
};

} // namespace platform
