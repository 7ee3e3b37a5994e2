#pragma once
// Camera: an orthographic 2D camera at its transform, looking along +z. It converts between screen
// pixels, viewport (0..1) and world units, and rasterises what it sees into a render texture.

#include "platform/core/Math.h"
#include "platform/render/LayerMask.h"
#include "platform/scene/Component.h"

#include <vector>

namespace platform {

class RenderTexture;

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // Half the view height in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1};
    // Layers drawn.
    int cullingMask = LayerMask::Everything;
    // Layers the pointer can hit through this camera (with the culling mask).
    int eventMask = LayerMask::Everything;

    // Width over height of the screen.
    float aspect() const;

    // Screen and viewport points carry in z the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Clears to the background colour and paints, back to front: sprites on culled-in layers by draw
    // order, world-space canvases, then (unless withOverlays is false) the overlay canvases. Every
    // sprite and graphic is a flat rectangle of its colour over its box; the target's own aspect is used.
    void Render(RenderTexture& target, bool withOverlays = true) const;

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Every enabled camera on an active object, oldest first.
    static std::vector<Camera*> allCameras();

private:
    Vector3 ViewportToWorld(Vector3 viewport, float viewAspect) const;
    Vector3 WorldToViewport(Vector3 world, float viewAspect) const;
};

} // namespace platform
