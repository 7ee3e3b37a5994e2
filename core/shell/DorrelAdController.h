#pragma once
// DorrelAdController: the makers' full-screen promotion overlay of the home scene, which the wave
// countdown's bell may show instead of an interstitial. Show fades it in with one random picture; the
// close button (active once the fade-in ends) or the device's back key fades it out, and only then is
// the caller's callback run, exactly once per Show. A press on a picture opens the makers' page and
// leaves the overlay up.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <vector>

namespace platform {
class CanvasGroup;
class Image;
} // namespace platform
namespace Zentrok {
class UISensorClick;
}

class DorrelAdController final : public platform::Component {
public:
    static constexpr const char* ClassName = "DorrelAdController";
    static constexpr double FadeSeconds = 0.5;

    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::vector<platform::Ref<platform::Image>> adImgs;
    platform::Ref<platform::Image> closeBtn;
    std::function<void()> closeCallback;
    bool isShow = false;

    // The overlay of the current home scene; null when none lives.
    static DorrelAdController* Instance();

    // Hides the pictures and wires the pictures and the close button.
    void Awake() override;
    // The back key closes a shown overlay, also during its fade-in.
    void Update() override;
    void OnDestroy() override;

    void Show(std::function<void()> callback);
    // Nothing unless shown, so a second close (button and back key together) cannot run the callback twice.
    void Close();
    void CloseAllAdImg();
    void OnClick_Img(Zentrok::UISensorClick& sensor);

private:
    void OnFadeOutEnd();

    platform::Tween fade;
};
