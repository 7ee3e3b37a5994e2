/*
 * Each drag event turns the pointer's movement since the previous one into a camera movement, with
 * lastPressPos carrying the pointer's place from event to event.
 */
#include "home/temple/DragSceneContorller.h"

#include "home/temple/DragSceneContorllerDump.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/PointerEventData.h"

using namespace platform;

void DragSceneContorller::Awake() {
    if (!cam) {
        cam = Camera::main();
    }
    DragSceneContorllerDump::Add(*this);
}

void DragSceneContorller::OnDestroy() {
    DragSceneContorllerDump::Remove();
}

Vector3 DragSceneContorller::ViewportPoint(Vector2 screen) {
    const Camera* main = Camera::main();
    return main != nullptr ? main->ScreenToViewportPoint({screen.x, screen.y, 0}) : Vector3::zero();
}

void DragSceneContorller::OnBeginDrag(PointerEventData& data) {
    lastPressPos = ViewportPoint(data.pressPosition);
}

void DragSceneContorller::OnDrag(PointerEventData& data) {
    const Vector3 v = ViewportPoint(data.position);
    // Old minus new: the camera moves against the finger, so the ground seems to follow it.
    Vector3 d = lastPressPos - v;
    if (freezeX) {
        d.x = 0;
    }
    if (freezeY) {
        d.y = 0;
    }
    const float size = cam ? cam->orthographicSize : 0;
    // The orthographic size is half the view's height, hence the doubling: at size 5, a drag over
    // a quarter of the screen height moves the camera 2.5 units.
    d = d * (2 * size);
    if (draggedCam) {
        Transform& moved = *draggedCam;
        const float y = moved.position().y + d.y;
        if (topPos && topPos->position().y < y) {
            // The camera takes the anchor's whole position, x and z included.
            moved.SetPosition(topPos->position());
        } else if (downPos && downPos->position().y > y) {
            moved.SetPosition(downPos->position());
        } else {
            moved.SetPosition(moved.position() + d);
        }
    }
    lastPressPos = v;
}
