/*
 * Shifts the object by the camera's move since the previous LateUpdate, times speed. Awake records
 * the first camera position, so the first frame does not jump.
 */
#include "framework/objects/ParallaxObject.h"

#include "platform/scene/Transform.h"

namespace Zentrok {

void ParallaxObject::Awake() {
    if (cameraTrans) {
        lastCameraPos = cameraTrans->position();
    }
}

void ParallaxObject::LateUpdate() {
    if (!cameraTrans) {
        return;
    }
    const platform::Vector3 now = cameraTrans->position();
    offset = now - lastCameraPos;
    lastCameraPos = now;
    transform().Translate(offset * speed);
}

} // namespace Zentrok
