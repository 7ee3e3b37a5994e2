#include "platform/ui/CanvasOrder.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {
struct Layer {
    int order;
    std::vector<Graphic*> graphics;
};

void Collect(const GameObject& object, std::vector<Layer>& layers, std::size_t layer) {
    if (!object.activeSelf()) {
        return;
    }
    // A graphic on an object made without a rect transform has nothing to draw or catch.
    const bool hasRect = object.transformAs<RectTransform>() != nullptr;
    for (auto* g : object.GetComponents<Graphic>()) {
        if (hasRect && g->isActiveAndEnabled()) {
            layers[layer].graphics.push_back(g);
        }
    }
    for (const auto& child : object.transform().Children()) {
        std::size_t into = layer;
        if (const auto* nested = child->GetComponent<Canvas>()) {
            if (!nested->enabled()) {
                continue;
            }
            if (nested->overrideSorting) {
                layers.push_back({nested->sortingOrder, {}});
                into = layers.size() - 1;
            }
        }
        Collect(*child, layers, into);
    }
}
} // namespace

std::vector<int> CanvasOrder::HierarchyKey(const Transform& transform) {
    std::vector<int> key;
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        key.push_back(t->GetSiblingIndex());
    }
    const Scene* scene = transform.gameObject().scene();
    const auto scenes = World::Get().Scenes();
    const auto at = std::find(scenes.begin(), scenes.end(), scene);
    key.push_back(static_cast<int>(at - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

std::vector<Graphic*> CanvasOrder::BackToFront(RenderMode mode) {
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : Canvas::All()) {
        if (c->renderMode == mode && c->isActiveAndEnabled() && c->isRootCanvas()) {
            roots.emplace_back(HierarchyKey(c->transform()), c);
        }
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Layer> layers;
    for (const auto& [key, canvas] : roots) {
        layers.push_back({canvas->sortingOrder, {}});
        Collect(canvas->gameObject(), layers, layers.size() - 1);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    for (auto& layer : layers) {
        out.insert(out.end(), layer.graphics.begin(), layer.graphics.end());
    }
    return out;
}

} // namespace platform
