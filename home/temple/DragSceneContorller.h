#pragma once
// DragSceneContorller: dragging the temple ground moves the camera. One screen height of drag moves the
// camera one screen height of world; the camera never passes its top or bottom anchor.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Camera;
class Transform;
} // namespace platform

class DragSceneContorller final : public platform::Component,
                                  public platform::IBeginDragHandler,
                                  public platform::IDragHandler {
public:
    static constexpr const char* ClassName = "DragSceneContorller";

    platform::Ref<platform::Transform> draggedCam;
    // Its size scales the drag; the main camera when not set.
    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::Transform> topPos;
    platform::Ref<platform::Transform> downPos;
    bool freezeX = false;
    bool freezeY = false;
    // Viewport point of the last pointer position.
    platform::Vector3 lastPressPos;

    // Also shows the dragged camera in the dump.
    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;

private:
    static platform::Vector3 ViewportPoint(platform::Vector2 screen);
};
