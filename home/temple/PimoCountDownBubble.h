#pragma once
// PimoCountDownBubble: the bubble over the bunny that counts down the bunny's call in whole seconds
// (30 while more than 29 s are left, 1 in the last second), with a pop on every change. The bunny shows
// and closes it as the call switches on and off.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace platform
class PimoBehaviour;

class PimoCountDownBubble final : public platform::Component {
public:
    static constexpr const char* ClassName = "PimoCountDownBubble";
    static constexpr const char* StartClip = "Start";
    static constexpr const char* CloseClip = "Close";
    static constexpr const char* SecChangeClip = "OnSecChange";
    static constexpr float OffsetX = -0.026f;
    static constexpr float HeightOverBunny = 2.284f;
    static constexpr int FirstSecond = 30;

    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::RectTransform> worldCanvas;
    platform::Ref<platform::RectTransform> myRect;
    platform::Ref<PimoBehaviour> pimo;
    platform::Ref<platform::Text> countDown;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    int lastSec = FirstSecond;

    // Transparent from the start.
    void Awake() override;
    // Hears the bunny's call countdown.
    void Start() override;
    void OnDestroy() override;

    void SetPos(platform::Vector3 pos);
    void Show();
    void Close();
    void OnSpawnCountDown(float sec);
    // The number shown for `sec` seconds left: the whole seconds, plus one.
    static int ShownSecond(float sec);

private:
    platform::ScopedConnection spawnCountDown;
};
