#pragma once
// EnterHomeAni: the zoom-in when the player comes home from the title menu. The camera starts 0.7 closer
// than its size and, after 0.1 s, eases back out over 0.67 s while the god stands still; input is masked
// until the entry timeline ends. Coming from any other scene, nothing of it shows.
//
// The entry timeline is the animator on this object; its last event calls EndOfTheTimeline.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
class GameObject;
} // namespace platform
namespace Zentrok {
class OrthoCamAdapter;
}
class GodController;

class EnterHomeAni final : public platform::Component {
public:
    static constexpr const char* ClassName = "EnterHomeAni";
    static constexpr const char* EndEvent = "EndOfTheTimeline";
    static constexpr float ZoomIn = 0.7f;
    static constexpr double ZoomDelay = 0.1;
    static constexpr double ZoomSeconds = 0.67;

    // Without an adapter the camera keeps the size its scene gives it.
    platform::Ref<Zentrok::OrthoCamAdapter> orthoCamAdp;
    platform::Ref<platform::Camera> cam;
    bool isFromMainMenu = false;
    platform::Ref<platform::GameObject> enterHomeAniGroup;
    platform::Ref<GodController> god;
    bool isShowing = false;
    float targetOrthoSize = 0;

    bool IsFromMainMenu() const { return isFromMainMenu; }
    // Read by the tutorial, which waits for the entry to end.
    bool IsShowing() const { return isShowing; }

    void EndOfTheTimeline();

    // Reads and keeps the one-shot "FromMainMenu" preference.
    void Awake() override;
    void Start() override;
    // A scene that ends during the entry still lifts the mask.
    void OnDestroy() override;

private:
    static void SetMask(bool on);
};
