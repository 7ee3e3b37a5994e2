#pragma once
// TPImage: keeps an interface image at its sprite's native size with the rect's pivot on the sprite's
// own pivot, whenever the sprite changes (sprites cut from packed sheets keep their anchor point).

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace platform {
class Image;
class RectTransform;
class Sprite;
} // namespace platform

namespace Zentrok {

class TPImage : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Image> img;
    // The sprite last adapted to.
    std::shared_ptr<platform::Sprite> tempSprite;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Takes the image's sprite: native size and its pivot.
    void ResetPivot();
    // The sprite's pivot in fractions of its size ((0.5, 0.5) without a sprite).
    platform::Vector2 ComputePivot() const;
};

} // namespace Zentrok
