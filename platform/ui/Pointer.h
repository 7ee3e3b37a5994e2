#pragma once
// Pointer: simulated input for tests and the runner. Every action goes into the event system's queue
// and is delivered through the real raycast in the Pointer phase of the following frames, one
// action per frame: Press, Move and Release take a frame each, so Tap is a press on the next frame
// and a release on the frame after, and Drag/Swipe take 1 + frames + 1 frames. Screen points of
// objects are worked out when the action is queued; whatever lies on top at delivery gets the event
// (so blocked input stays blocked).

#include "platform/core/Math.h"

#include <cstddef>
#include <string>

namespace platform {

class GameObject;

class Pointer {
public:
    static void Press(Vector2 screen);
    static void Move(Vector2 screen);
    // Releases where the pointer is (after what is queued).
    static void Release();
    static void Release(Vector2 screen);
    static void Tap(Vector2 screen);
    // Press at `from`, `frames` moves along `delta` in equal steps, release at the end.
    static void Drag(Vector2 from, Vector2 delta, int frames = 10);
    static void Swipe(Vector2 from, Vector2 to, int frames = 10);

    // The screen point of an object: the centre of a widget's rect (through its canvas's camera for
    // world-space canvases), else a point inside its collider, else the centre of its renderer, seen
    // through the main camera. Throws ArgumentError for an object with none of these, and
    // InvalidOperationError when a world object has no camera to be seen through.
    static Vector2 ScreenPointOf(GameObject& target);
    // An object by the names from its scene root, "/"-separated ("Home/Canvas/TargetBtn"), searched in
    // the persistent scene and then the loaded scenes, newest first; throws KeyNotFoundError when
    // nothing is there.
    static GameObject& Find(const std::string& path);

    static void Press(GameObject& target) { Press(ScreenPointOf(target)); }
    static void Tap(GameObject& target) { Tap(ScreenPointOf(target)); }
    static void Drag(GameObject& target, Vector2 delta, int frames = 10) { Drag(ScreenPointOf(target), delta, frames); }
    static void Swipe(GameObject& from, GameObject& to, int frames = 10) {
        Swipe(ScreenPointOf(from), ScreenPointOf(to), frames);
    }

    // Actions queued and not delivered yet.
    static std::size_t Pending();
};

} // namespace platform
