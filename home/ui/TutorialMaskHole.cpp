/*
 * Each LateUpdate turns the hole's position and scale into four edges, clamps them to the mask's
 * area and stretches the panels around them.
 */
#include "home/ui/TutorialMaskHole.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

using namespace platform;

namespace {
void Place(RectTransform* panel, float left, float bottom, float right, float top) {
    if (panel == nullptr) {
        return;
    }
    // Edges are relative to the mask's centre; a reversed pair gives size zero, not a negative
    // one.
    panel->sizeDelta = {std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    panel->SetAnchoredPosition({(left + right) / 2, (bottom + top) / 2});
}
} // namespace

void TutorialMaskHole::LateUpdate() {
    const float halfW = width / 2;
    const float halfH = height / 2;
    // A hidden hole leaves the mask whole.
    float x = 0;
    float y = 0;
    float half = 0;
    if (hole && hole->gameObject().activeInHierarchy()) {
        const Vector3 at = transform().InverseTransformPoint(hole->position());
        x = at.x;
        y = at.y;
        // Size 200 at scale 1.35 gives a half side of 135.
        half = size * hole->localScale.x / 2;
    }
    // With no hole the four edges are 0: the top and bottom panels each cover half the area and
    // the side panels have no height.
    const float left = std::clamp(x - half, -halfW, halfW);
    const float right = std::clamp(x + half, -halfW, halfW);
    const float bottom = std::clamp(y - half, -halfH, halfH);
    const float top = std::clamp(y + half, -halfH, halfH);
    Place(panels[0].Get(), -halfW, top, halfW, halfH);
    Place(panels[1].Get(), -halfW, -halfH, halfW, bottom);
    Place(panels[2].Get(), -halfW, bottom, left, top);
    Place(panels[3].Get(), right, bottom, halfW, top);
}
