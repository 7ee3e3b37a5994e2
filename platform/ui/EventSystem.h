#pragma once
// EventSystem: the one pointer. Queued pointer actions (down, move, up at screen points) are delivered
// one per frame in the Pointer phase. Each is raycast: the topmost raycast-target graphic of the
// overlay canvases first, then world-space canvases, then 2D colliders through the main camera (its
// culling and event masks). Events go to the nearest object, from the hit up, that handles them:
//   - down on press; a click on release when the release lands on the click handler found at the press
//     and no drag happened;
//   - enter / exit as the object under the pointer changes (leaf first);
//   - begin drag / drag / end drag to the drag handler found at the press, once the pointer has moved
//     pixelDragThreshold from the press. When the drag handler is another object (a scroll view
//     behind a button), the pressed object gets its up as the drag begins;
//   - up and drags stay with the pressed objects wherever the pointer goes.
// Handler exceptions are logged and the frame goes on.

#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"

#include <cstddef>
#include <vector>

namespace platform {

class GameObject;

class EventSystem {
public:
    // Pixels the pointer must travel from the press before a drag begins.
    static inline int pixelDragThreshold = 10;

    // A disabled system still updates Input's raw polls but sends no events.
    static bool enabled();
    static void SetEnabled(bool value);

    enum class ActionKind { Down, Move, Up };
    struct Action {
        ActionKind kind;
        Vector2 position;
    };
    // Queues an action for a later frame; each frame's Pointer phase delivers one.
    static void Enqueue(Action action);
    static std::size_t PendingActions();
    // Where the pointer will be once everything queued is delivered.
    static Vector2 QueuedPosition();

    // The topmost object at a screen point (invalid when nothing is hit).
    static RaycastResult Raycast(Vector2 screen);
    // Everything at a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);

    // The pointer is over an object that catches it.
    static bool IsPointerOverGameObject();
    static GameObject* currentSelectedGameObject();
    // Deselects the previous object and selects this one (null: none).
    static void SetSelectedGameObject(GameObject* object);
    static const PointerEventData& pointer();
    static bool isPressed();

    // Registers the frame pass (done by every way of queueing input).
    static void EnsureRegistered();
    // The frame pass.
    static void Process();
    static void Reset();
};

} // namespace platform
