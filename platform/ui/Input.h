#pragma once
// Input: raw polls of the simulated pointer (seen as mouse button 0 and as one touch) and keys.
// The pointer pass updates them at the top of each frame's pointer phase, so a press is "down" for
// exactly the frame it is delivered in.

#include "platform/core/Math.h"

namespace platform {

enum class KeyCode { None, Backspace, Tab, Return, Escape, Space, UpArrow, DownArrow, RightArrow, LeftArrow, Menu };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    // The one simulated pointer is both the mouse and touch 0; the flag records the game's choice.
    static inline bool simulateMouseWithTouches = true;

    // Only button 0 exists; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Last pointer position in screen pixels (z is 0).
    static Vector3 mousePosition();

    // 1 from the frame the pointer goes down through the frame it comes up (phase Ended), else 0.
    static int touchCount();
    // Throws ArgumentError outside 0..touchCount()-1.
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Whether any key or the pointer went down this frame.
    static bool anyKeyDown();
    // Simulated key presses: down on the next frame, up on the frame after (presses queue up).
    static void PressKey(KeyCode key);
    // The device back button (Escape).
    static void PressBack() { PressKey(KeyCode::Escape); }

    // Driven by the pointer pass.
    static void BeginFrame();
    static void PointerDown(Vector2 screen);
    static void PointerMove(Vector2 screen);
    static void PointerUp(Vector2 screen);

    static void Reset();
};

} // namespace platform
