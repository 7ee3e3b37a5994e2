#include "content/templates/Widgets.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Image.h"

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

Image& ImageWidget(const std::string& name, Transform& parent, Vector2 size, Vector2 position,
                   const std::string& sprite) {
    auto& image = SizedWidget(name, &parent, size, position).AddComponent<Image>();
    if (!sprite.empty()) {
        image.sprite = Resources::Load<Sprite>(sprite);
    }
    return image;
}

} // namespace content
