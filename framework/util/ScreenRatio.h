#pragma once
// ScreenRatio: the long side of the screen over the short side, so portrait and landscape agree.

namespace platform {
class Camera;
}

namespace Zentrok {

class ScreenRatio {
public:
    // From the camera's aspect; without a camera, from the screen's.
    static float Of(const platform::Camera* camera);
    static float FromAspect(float aspect) { return aspect > 1 ? aspect : 1 / aspect; }
};

} // namespace Zentrok
