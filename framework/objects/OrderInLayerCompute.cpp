#include "framework/objects/OrderInLayerCompute.h"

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
    if (!isStatic && !Unchanged()) {
        Compute();
    }
}

bool OrderInLayerCompute::Unchanged() const {
    if (!computed_) {
        return false;
    }
    // Whatever set another order since is overruled again, as every frame would.
    if (type == SpriteRender) {
        for (const auto& sprite : sprites) {
            if (sprite && sprite->sortingOrder != *computed_) {
                return false;
            }
        }
    } else if (type == SortingGroup) {
        if (sortingGroup && sortingGroup->sortingOrder != *computed_) {
            return false;
        }
    } else {
        return false;
    }
    std::size_t i = 0;
    for (const Transform* t = groundPos.Get(); t != nullptr; t = t->parent(), ++i) {
        if (i >= computedFrom_.size()) {
            return false;
        }
        const Link& link = computedFrom_[i];
        if (link.transform != t || link.position != t->localPosition || link.rotation != t->localRotation ||
            link.scale != t->localScale) {
            return false;
        }
    }
    return i == computedFrom_.size() && i > 0;
}

void OrderInLayerCompute::Compute() {
    computed_.reset();
    if (!groundPos) {
        return;
    }
    const int order = OrderFor(groundPos->position().y);
    computedFrom_.clear();
    for (const Transform* t = groundPos.Get(); t != nullptr; t = t->parent()) {
        computedFrom_.push_back({t, t->localPosition, t->localRotation, t->localScale});
    }
    computed_ = order;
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
