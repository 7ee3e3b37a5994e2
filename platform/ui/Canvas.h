#pragma once
// Canvas: the root of a widget tree. Overlay canvases cover the screen and draw over the world in
// sorting order; world-space canvases live among the world objects. A camera-space canvas covers the
// screen like an overlay but is drawn by the camera among the sprites, as a whole at its sorting order on
// the Default layer (a backdrop below 0 stays behind sprites of order 0). A nested canvas draws with its
// parent unless it overrides the sorting.

#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace, ScreenSpaceCamera };

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws on top; ties go by hierarchy order.
    int sortingOrder = 0;
    // Lets a nested canvas draw (and catch the pointer) at its own sorting order.
    bool overrideSorting = false;
    // The camera that sees a world-space or camera-space canvas (null: the main camera).
    Ref<Camera> worldCamera;

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    // The root of this canvas's tree (itself when it is a root).
    Canvas* rootCanvas() const;
    // The sorting order it draws at: its own when it is a root or overrides sorting, else its parent's.
    int renderOrder() const;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled canvas on an active object, oldest first.
    static std::vector<Canvas*> All();
};

} // namespace platform
