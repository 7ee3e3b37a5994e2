#include "framework/OrderInLayerCompute.h"

#include "platform/core/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace Zentrok {

int OrderInLayerCompute::OrderFor(float height) {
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
    switch (type) {
    case SpriteRender:
        for (const auto& sprite : sprites) {
            if (sprite) {
                sprite->sortingOrder = order;
            }
        }
        break;
    case SortingGroup:
        if (sortingGroup) {
            sortingGroup->sortingOrder = order;
        }
        break;
    default:
        Log::Error(NoSortingTypeError);
        break;
    }
}

} // namespace Zentrok
