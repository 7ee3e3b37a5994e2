/*
 * Hands the state dump a function that reads the drag controller's cameras when it is called, so
 * no camera values are kept here.
 */
#include "home/temple/DragSceneContorllerDump.h"

#include "home/temple/DragSceneContorller.h"
#include "platform/host/StateDump.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const DragSceneContorller& drag) {
    // Position comes from draggedCam and size from cam, so either one missing empties the whole
    // section.
    if (!drag.draggedCam || !drag.cam) {
        return Json();
    }
    return Json{{"position", StateDump::Point(drag.draggedCam->position())},
                {"orthographicSize", drag.cam->orthographicSize}};
}
} // namespace

void DragSceneContorllerDump::Add(const DragSceneContorller& drag) {
    StateDump::AddSection(Section, drag, Capture);
}

void DragSceneContorllerDump::Remove() {
    StateDump::RemoveSection(Section);
}
