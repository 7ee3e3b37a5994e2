#include "home/temple/SpecialPos.h"

#include "platform/scene/Transform.h"

using namespace platform;

void SpecialPos::Start() {
    camMagnitude = Vector3::Distance(topCamPos->position(), downCamPos->position());
}

void SpecialPos::Update() {
    dir = topPos->position() - downPos->position();
    // Markers on one spot give no span to slide over: the element stays on its lower anchor.
    const float along =
        camMagnitude > 0 ? Vector3::Distance(cam->position(), downCamPos->position()) / camMagnitude : 0;
    const auto t = static_cast<float>(curve.Evaluate(along));
    transform().SetPosition(downPos->position() + dir * t);
}
