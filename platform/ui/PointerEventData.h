#pragma once
// PointerEventData: the one pointer's state as handlers see it. Positions are screen pixels.

#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {

enum class InputButton { Left, Right, Middle };

// What a ray at a screen point hit: the topmost widget or collider object.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector3 worldPosition;
    // A widget on a canvas (not a world collider).
    bool ui = false;
    bool isValid() const { return gameObject.IsAlive(); }
};

class PointerEventData {
public:
    Vector2 position;
    // Movement since the previous pointer event.
    Vector2 delta;
    Vector2 pressPosition;
    InputButton button = InputButton::Left;

    Ref<GameObject> pointerEnter;    // object under the pointer
    Ref<GameObject> rawPointerPress; // object the press hit
    Ref<GameObject> pointerPress;    // object that took the press (down handler, else click handler)
    Ref<GameObject> pointerClick;    // click handler found at the press
    Ref<GameObject> pointerDrag;     // drag handler found at the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects under the pointer, from the hit object up to its root.
    std::vector<Ref<GameObject>> hovered;

    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;

    bool used = false;
    void Use() { used = true; }
};

} // namespace platform
