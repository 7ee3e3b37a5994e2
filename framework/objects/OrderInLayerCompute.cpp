/*
 * Converts the foot marker's height to a sorting order on the first frame, and on later frames too
 * unless the object is static, then writes it to the sprites or the sorting group.
 */
#include "framework/objects/OrderInLayerCompute.h"

#include "platform/core/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace Zentrok {

int OrderInLayerCompute::OrderFor(float height) {
    // A height of 1.2345 gives -1234 and -0.5 gives 500, so the lower object is drawn in front.
    return static_cast<int>(height * OrderPerUnit);
}

void OrderInLayerCompute::Start() {
    Compute();
}

void OrderInLayerCompute::Update() {
    if (!isStatic) {
        Compute();
    }
}

void OrderInLayerCompute::Compute() {
    if (!groundPos) {
        return;
    }
    const int order = OrderFor(groundPos->position().y);
    // Only a differing order is written: most of what stands on the ground has not moved since last frame.
    switch (type) {
    case SpriteRender:
        for (const auto& sprite : sprites) {
            if (SpriteRenderer* s = sprite.Get(); s != nullptr && s->sortingOrder != order) {
                s->sortingOrder = order;
            }
        }
        break;
    case SortingGroup:
        // The enumerator SortingGroup hides the type of the same name inside this class, hence the
        // platform:: qualifier.
        if (platform::SortingGroup* g = sortingGroup.Get(); g != nullptr && g->sortingOrder != order) {
            g->sortingOrder = order;
        }
        break;
    default:
        Log::Error(NoSortingTypeError);
        break;
    }
}

} // namespace Zentrok
