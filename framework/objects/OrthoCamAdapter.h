#pragma once
// OrthoCamAdapter: widens the orthographic camera on screens longer than 16:9, so the temple fills
// tall phones as it fills the common ones: size = ratio / (16:9) × 4.8, never below 4.8.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
}

namespace Zentrok {

class OrthoCamAdapter : public platform::Component {
public:
    static constexpr float Ratio_4To3 = 1.333333f;
    static constexpr float Ratio_16To9 = 1.777778f;
    static constexpr float Ratio_18To9 = 2.0f;
    static constexpr float Ratio_21To9 = 2.333334f;
    static constexpr float defaultOrthoSize = 4.8f;
    // Bounds nothing; kept with the other screen constants.
    static constexpr float maxOrthoSize = 5.4f;

    platform::Ref<platform::Camera> cam;

    void Awake() override;
    // Sets the camera's size for the current screen and returns it.
    float CheckCameraOrthoSize();
    // Sets the size to aspect / (16:9) × 4.8.
    void ChangeCameraOrthoSize(float aspect);
    // The size for a screen ratio (long side over short side).
    static float OrthoSizeFor(float ratio);
};

} // namespace Zentrok
