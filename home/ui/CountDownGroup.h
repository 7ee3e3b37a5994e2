#pragma once
// CountDownGroup: the HUD's wave countdown: the seconds left, a ring that fills as the countdown runs
// out (measured against 60 s) and shrinks away at zero, and the bell. Once per countdown cycle the bell
// shakes; its press plays an interstitial (or, by chance, the makers' promotion overlay) and then takes
// 30 s off the countdown, and the bell stays closed until the countdown restarts after the next wave.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class GameObject;
class Graphic;
class Image;
class Text;
} // namespace platform
namespace Zentrok {
class UISensorClick;
}
class BelieverManager;

class CountDownGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "CountDownGroup";
    static constexpr const char* ShakeClip = "Bell_Shake";
    static constexpr const char* CloseClip = "Bell_Close";
    static constexpr const char* RatioLine = "Show Dorrel Ad Ratio : {0}";
    static constexpr float RingSeconds = 60;
    static constexpr double RingEndSeconds = 0.3;
    static constexpr int MostTakenOff = 30;

    platform::Ref<platform::Image> countDownBG;
    platform::Ref<platform::Text> countDownText;
    platform::Ref<platform::Animator> bellAni;
    platform::Ref<platform::Graphic> adBtn;
    platform::Ref<platform::Text> decreaseTxt;
    platform::Ref<platform::GameObject> countDownLight;
    bool isCountDownAnimate = false;

    // Hears the countdown, shows where it stands and wires the bell.
    void Start() override;
    // The bell opens or closes.
    void Update() override;
    void OnDestroy() override;

    void SetCountDownText(float sec);
    void CountDownBG(float sec);
    void WatchAD();
    void OnRewardAdRewarded();
    void ShowDecreaseSecText(int sec);

    // Whether the bell may be rung now: room on the ground, no bunny's call, not rung this cycle, an
    // interstitial loaded.
    bool IsBellOpen() const;
    // Whether the bell was last shown ringable.
    bool BellOpen() const { return bellOpen; }

private:
    static platform::Ref<BelieverManager> Manager();
    void ShowPromotion();

    bool bellOpen = false;
};
