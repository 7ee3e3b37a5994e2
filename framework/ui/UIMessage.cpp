/*
 * Keeps a single message box, built from its template on the first request and then reused by
 * switching its object on and off. The ShowMessage calls store their callbacks before Show plays
 * the opening; a click goes through the sensors to an OnClick method and on to Close, which hides
 * the box and runs the stored callback. Input is masked from Show until the frame has dropped into
 * place or the box is disabled, and `blocking` remembers whether this box still has a mask to
 * release.
 */
#include "framework/ui/UIMessage.h"

#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/InteractMask.h"
#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "framework/ui/UIUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace Zentrok {

namespace {
// Holds a Ref, so once the box is destroyed this reads as null and EnsureBox builds a new one.
Ref<UIMessage>& Live() {
    static Ref<UIMessage> instance;
    return instance;
}
StaticReset reset("Zentrok::UIMessage", [] { Live().Reset(); });

void SetHeight(Transform& transform, float height) {
    transform.localPosition.y = height;
}

// A float tween of one transform's local height, linked to and targeting it.
Tween HeightTween(Transform& transform, float from, float to, double duration) {
    Ref<Transform> target = &transform;
    return Tweens::Float(from, to, duration, [target](float y) { SetHeight(*target, y); })
        .SetLink(&transform)
        .SetTarget(&transform);
}
} // namespace

UIMessage* UIMessage::Instance() {
    return Live().Get();
}

void UIMessage::ShowMessageOK(const std::string& contentStr, Callback okCallback) {
    if (UIMessage* box = EnsureBox()) {
        box->onOKBtn = std::move(okCallback);
        box->Show(contentStr, false);
    }
}

void UIMessage::ShowMessageYN(const std::string& contentStr, Callback yesCallback, Callback noCallback) {
    if (UIMessage* box = EnsureBox()) {
        // Only the callbacks of the visible buttons are replaced. An older OK callback may remain
        // stored, but Show hides its button.
        box->onYesBtn = std::move(yesCallback);
        box->onNoBtn = std::move(noCallback);
        box->Show(contentStr, true);
    }
}

UIMessage* UIMessage::EnsureBox() {
    if (UIMessage* live = Live().Get()) {
        return live;
    }
    auto prefab = Resources::Load<Prefab>(TemplatePath);
    if (!prefab) {
        Log::Error(std::string("UIMessage: the template \"") + TemplatePath + "\" is missing from the resources");
        return nullptr;
    }
    // Relies on Awake running during this call: Awake is what fills Live(), and the result is read
    // from there.
    Instantiate(*prefab, nullptr);
    UIMessage* box = Live().Get();
    if (box == nullptr) {
        Log::Error(std::string("UIMessage: the template \"") + TemplatePath + "\" holds no UIMessage");
        return nullptr;
    }
    box->gameObject().SetActive(false);
    return box;
}

void UIMessage::Awake() {
    Live() = this;
    // Read once, before any Show moves the frame. Reading it at each opening could catch the frame
    // in mid-drop and take that height as its place.
    frameRestHeight = frame->localPosition.y;
    WireButton(*yesBtn, &UIMessage::OnClickYes);
    WireButton(*noBtn, &UIMessage::OnClickNo);
    WireButton(*okBtn, &UIMessage::OnClickOK);
    gameObject().SetActive(false);
}

void UIMessage::WireButton(Image& button, void (UIMessage::*onClick)()) {
    // The sensors live on the box's own children, so they never outlive it.
    UISensorClick::Setup(
        button, [this, onClick](UISensorClick&) { (this->*onClick)(); }, 0);
    UIUtility::SetBtnScaleAni(button);
}

void UIMessage::Show(const std::string& contentStr, bool yesNo) {
    content->text = contentStr;
    ynBtnObj->SetActive(yesNo);
    okBtnObj->SetActive(!yesNo);

    if (simpleAudioPlayer) {
        // A missing sound must not keep the message from showing.
        try {
            simpleAudioPlayer->PlayClips(0);
        } catch (const std::exception& e) {
            Log::Warning(std::string("UIMessage: the opening sound cannot play: ") + e.what());
        }
    }
    InteractMask::SetBlockRaycast(true);
    blocking = true;

    // A show while open replays the opening from the start.
    Tweens::Kill(frame.Get());
    Tweens::Kill(frameCG.Get());
    Tweens::Kill(btns.Get());
    // A click can close the box while the button's press animation is still under way. Without
    // this reset the next message could open with a shrunken button.
    for (const Ref<Image>& button : {yesBtn, noBtn, okBtn}) {
        Tweens::Kill(&button->transform());
        button->transform().localScale = Vector3(1, 1, 1);
    }

    gameObject().SetActive(true);
    frameCG->alpha = 0;
    // The rows stay hidden through their delay; the OnStart handler below shows them.
    btns->gameObject().SetActive(false);
    SetHeight(*btns, ButtonsRestHeight);

    SetHeight(*frame, FrameStartHeight);
    // Input comes back when the frame lands, without waiting for the button rows, which run on
    // their own delay and duration.
    HeightTween(*frame, FrameStartHeight, frameRestHeight, OpenDuration).SetEase(Ease::OutBounce).OnComplete([this] {
        ReleaseInputBlock();
    });
    WidgetTweens::Fade(*frameCG, 1, OpenDuration).SetEase(Ease::OutSine);
    Ref<Transform> rows = btns;
    HeightTween(*btns, ButtonsStartHeight, ButtonsRestHeight, ButtonsDuration)
        .SetEase(Ease::OutBack)
        .SetDelay(ButtonsDelay)
        .OnStart([rows] {
            // Height first, then visibility, so the rows do not appear at their rest height before
            // jumping to the start.
            SetHeight(*rows, ButtonsStartHeight);
            rows->gameObject().SetActive(true);
        });
}

void UIMessage::OnDisable() {
    ReleaseInputBlock();
}

void UIMessage::ReleaseInputBlock() {
    // Reached both from the end of the drop and from OnDisable. The flag makes the second call do
    // nothing, so closing an already open box does not lift a mask that someone else has set
    // since.
    if (!blocking) {
        return;
    }
    blocking = false;
    // At teardown the mask may be gone before the box; nothing is left to unblock then.
    if (Engine::GetService<InteractMask>() != nullptr) {
        InteractMask::SetBlockRaycast(false);
    }
}

void UIMessage::Close(const Callback& callback) {
    // Hiding comes before the callback for two reasons: OnDisable gives input back first, and a
    // callback that shows a new message would have it closed again if the box were hidden
    // afterwards.
    gameObject().SetActive(false);
    // A copy: the callback may show the box again and replace the stored one while it runs.
    Callback run = callback;
    if (run) {
        run();
    }
}

void UIMessage::OnClickYes() {
    Close(onYesBtn);
}
void UIMessage::OnClickNo() {
    Close(onNoBtn);
}
void UIMessage::OnClickOK() {
    Close(onOKBtn);
}

bool UIMessage::IsShown() const {
    return gameObject().activeSelf();
}

} // namespace Zentrok
