/*
 * Registers the template of the modal message box. The builder works from the outside in: a
 * canvas, the dimming image, the frame, then the text and two button rows inside it. Last it adds
 * the UIMessage component to the root and hands it pointers to these parts, so the parts have to
 * exist first.
 */
#include "content/templates/framework/FrameworkTemplates.h"

#include "content/templates/Widgets.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/ui/UIMessage.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {
// Over the scene's interface, under the input mask and the curtain.
constexpr int MessageSortingOrder = 900;
constexpr Vector2 FrameSize{820, 520};
// The frame's pivot is its bottom edge: at rest the box sits centred on the screen.
constexpr float FrameRestHeight = -260;
constexpr Vector2 ButtonSize{280, 120};

// Makes one picture button in a row. Yes and No stand at x -170 and 170, so with a width of 280 a
// gap of 340 - 280 = 60 stays between them.
Image& Button(const std::string& name, Transform& row, float x, const char* sprite) {
    auto& go = SizedWidget(name, &row, ButtonSize, {x, 0});
    auto& image = go.AddComponent<Image>();
    image.sprite = Resources::Load<Sprite>(sprite);
    return image;
}
} // namespace

void RegisterUIMessageTemplate() {
    Resources::RegisterTemplate(Zentrok::UIMessage::TemplatePath, [](GameObject& root) {
        auto& canvas = GameObject::CreateWith<RectTransform>("Canvas", &root.transform());
        canvas.AddComponent<Canvas>().sortingOrder = MessageSortingOrder;
        // Modal: the dimmed screen behind the box takes every press.
        StretchedWidget("Dim", &canvas.transform()).AddComponent<Image>().color = Color(0, 0, 0, 0.6f);

        // With the pivot at the bottom edge, a height of 520 from -260 reaches up to 260. A new
        // frame height needs a rest height of minus its half.
        auto& frame = SizedWidget("Frame", &canvas.transform(), FrameSize, {0, FrameRestHeight}, {0.5f, 0});
        frame.AddComponent<Image>().sprite = Resources::Load<Sprite>("UI/Message/frame");
        // The group sits on the frame, so it covers the box and its contents but not Dim, which is
        // the frame's sibling.
        auto& frameGroup = frame.AddComponent<CanvasGroup>();

        auto& text = SizedWidget("Content", &frame.transform(), {720, 260}, {0, 80}).AddComponent<Text>();
        text.fontSize = 44;
        text.alignment = TextAnchor::MiddleCenter;

        auto& btns = SizedWidget("Btns", &frame.transform(), {820, 140}, {0, 0});
        // The height comes from UIMessage's own constant, so the template and that class share one
        // rest position.
        btns.transform().localPosition.y = Zentrok::UIMessage::ButtonsRestHeight;
        // Both rows take the same place and size, and the box gets them as separate objects so
        // that it can switch between them.
        auto& yn = SizedWidget("YN", &btns.transform(), {820, 140}, {0, 0});
        auto& ok = SizedWidget("OK", &btns.transform(), {820, 140}, {0, 0});

        auto& sounds = root.AddComponent<Zentrok::SimpleAudioPlayer>();
        sounds.clips = {Resources::Load<AudioClip>("Audio/UI/message_open")};

        auto& box = root.AddComponent<Zentrok::UIMessage>();
        box.ynBtnObj = &yn;
        box.okBtnObj = &ok;
        box.content = &text;
        box.yesBtn = &Button("Yes", yn.transform(), -170, "UI/Message/btn_yes");
        box.noBtn = &Button("No", yn.transform(), 170, "UI/Message/btn_no");
        box.okBtn = &Button("OK", ok.transform(), 0, "UI/Message/btn_ok");
        box.frameCG = &frameGroup;
        box.frame = &frame.transform();
        box.btns = &btns.transform();
        box.simpleAudioPlayer = &sounds;
    });
}

} // namespace content
