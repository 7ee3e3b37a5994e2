#include "content/templates/Widgets.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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

Image& PictureWidget(const std::string& name, Transform* parent, Vector2 size, Vector2 position, const char* sprite,
                     bool raycast) {
    auto& image = SizedWidget(name, parent, size, position).AddComponent<Image>();
    image.sprite = Resources::Load<Sprite>(sprite);
    image.raycastTarget = raycast;
    return image;
}

Text& LabelWidget(const std::string& name, Transform* parent, Vector2 size, Vector2 position, int fontSize) {
    auto& text = SizedWidget(name, parent, size, position).AddComponent<Text>();
    text.fontSize = fontSize;
    text.raycastTarget = false;
    return text;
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
