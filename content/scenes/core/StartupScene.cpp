/*
 * Supplies the building blocks that start-up scenes are put together from. A scene makes its
 * camera and canvas, then passes the canvas transform as the parent for its backdrop and images.
 * The image helpers return the Image they added, so the caller can adjust it further.
 */
#include "content/scenes/core/StartupScene.h"

#include "content/templates/Widgets.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace content {

void StartupCamera(Color background) {
    auto& eye = GameObject::Create("Main Camera");
    eye.tag = Camera::MainCameraTag;
    eye.AddComponent<Camera>().backgroundColor = background;
}

GameObject& StartupCanvas() {
    // Created with a RectTransform, the kind of transform that interface children are laid out
    // against.
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    return canvas;
}

Image& SpriteImage(const std::string& name, Transform* parent, const char* spritePath, Vector2 size, Vector2 position) {
    auto& image = SizedWidget(name, parent, size, position).AddComponent<Image>();
    image.sprite = Resources::Load<Sprite>(spritePath);
    return image;
}

Image& Backdrop(const std::string& name, Transform* parent, Color color) {
    auto& image = StretchedWidget(name, parent).AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

} // namespace content
