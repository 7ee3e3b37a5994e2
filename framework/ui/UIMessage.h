#pragma once
// UIMessage: the modal message box of the current scene, with an OK form and a yes/no form. The first
// show in a scene creates it from the template "UIMessage"; it goes with its scene.
//
// Opening timeline: clip 0 of its own sounds and the input block at once; the frame drops in from the
// local height 17.7 to its resting height over 0.667 s (bounce) while it fades in (sine), and the input
// block ends when it lands; the button rows slide down from 140 to 92.8 over 0.2 s (back) after 0.2 s,
// shown as they start. Each button closes the box at once (no animation), then runs its own callback.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace platform

namespace Zentrok {

class SimpleAudioPlayer;

class UIMessage final : public platform::Component {
public:
    static constexpr const char* ClassName = "UIMessage";
    // The template's resource path.
    static constexpr const char* TemplatePath = "UIMessage";

    static constexpr double OpenDuration = 0.667;
    static constexpr float FrameStartHeight = 17.7f;
    static constexpr float ButtonsStartHeight = 140.0f;
    static constexpr float ButtonsRestHeight = 92.8f;
    static constexpr double ButtonsDelay = 0.2;
    static constexpr double ButtonsDuration = 0.2;

    using Callback = std::function<void()>;

    // Set on the template.
    platform::Ref<platform::GameObject> ynBtnObj;
    platform::Ref<platform::GameObject> okBtnObj;
    platform::Ref<platform::Text> content;
    platform::Ref<platform::Image> yesBtn;
    platform::Ref<platform::Image> noBtn;
    platform::Ref<platform::Image> okBtn;
    platform::Ref<platform::CanvasGroup> frameCG;
    platform::Ref<platform::Transform> frame;
    platform::Ref<platform::Transform> btns;
    platform::Ref<SimpleAudioPlayer> simpleAudioPlayer;

    // What the buttons run; each may be empty. A show stores only its own form's callbacks.
    Callback onYesBtn;
    Callback onNoBtn;
    Callback onOKBtn;

    // The live box of the current scene, or null.
    static UIMessage* Instance();
    // Make sure a box exists, then show `contentStr` with the OK row / the yes-no row.
    static void ShowMessageOK(const std::string& contentStr, Callback okCallback = {});
    static void ShowMessageYN(const std::string& contentStr, Callback yesCallback = {}, Callback noCallback = {});

    // Becomes the instance, wires the buttons and hides the box.
    void Awake() override;
    // A box hidden or destroyed before its frame lands still gives the input back.
    void OnDisable() override;

    void OnClickYes();
    void OnClickNo();
    void OnClickOK();

    // Whether the box is showing.
    bool IsShown() const;

private:
    // The live box, created from the template when there is none; null (with an error line) when the
    // template is missing or holds no box.
    static UIMessage* EnsureBox();
    void Show(const std::string& contentStr, bool yesNo);
    void Close(const Callback& callback);
    void WireButton(platform::Image& button, void (UIMessage::*onClick)());
    void ReleaseInputBlock();

    float frameRestHeight = 0;
    // Whether this box's opening holds the input block.
    bool blocking = false;
};

} // namespace Zentrok
