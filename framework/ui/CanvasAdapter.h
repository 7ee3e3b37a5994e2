#pragma once
// CanvasAdapter: sizes an interface panel for the screen: 540 × 1080 on screens longer than `maxRatio`,
// 540 × 960 on screens shorter than `minRatio`, the canvas's own size in between.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
} // namespace platform

namespace Zentrok {

class CanvasAdapter : public platform::Component {
public:
    static constexpr platform::Vector2 LongScreenSize{540, 1080};
    static constexpr platform::Vector2 ShortScreenSize{540, 960};

    platform::Ref<platform::Canvas> canvas;
    // Its aspect is the screen measured; without one the screen's is used.
    platform::Ref<platform::Camera> cam;
    float minRatio = 16.0f / 9.0f;
    float maxRatio = 2.0f;

    void Awake() override;
    void Start() override;
    void ChangeSize();

private:
    platform::Ref<platform::RectTransform> rectTransform_;
    platform::Ref<platform::RectTransform> canvasRectTransform_;
};

} // namespace Zentrok
