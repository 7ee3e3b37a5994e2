#include "content/templates/Widgets.h"

using namespace platform;

namespace content {

GameObject& StretchedWidget(const std::string& name, Transform* parent) {
    auto& go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = go.transformAs<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->SetAnchoredPosition({0, 0});
    return go;
}

GameObject& SizedWidget(const std::string& name, Transform* parent, Vector2 size, Vector2 position, Vector2 pivot) {
    auto& go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = go.transformAs<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = pivot;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return go;
}

void StretchOverBand(RectTransform& rect, float bottom, float top) {
    rect.anchorMin = {0, bottom};
    rect.anchorMax = {1, top};
    rect.sizeDelta = {0, 0};
    rect.SetAnchoredPosition({0, 0});
}

} // namespace content
