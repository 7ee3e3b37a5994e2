/*
 * Builds the bunny's hint bubble in the HUD and hands it to the hub. One timed animation state
 * drives it: its events tell ChatUI when to open, close and end. The box holds the bunny's poses
 * and the message, while the exclamation mark hangs beside the box on the bubble's root.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "home/temple/HomeManager.h"
#include "home/ui/ChatUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

namespace content {

namespace {

// Above the bottom bar, left of centre: the mark leaves the bunny's ear and drops onto a main button.
constexpr Vector2 BubbleAt{60, -640};
constexpr Vector2 BoxSize{600, 170};
constexpr Vector2 PoseSize{130, 150};
constexpr Vector2 PoseAt{-230, 0};
constexpr Vector2 LineSize{400, 140};
// In the 600 wide box the line covers x from -140 to 260 and the pose -295 to -165, which leaves
// 25 between them.
constexpr Vector2 LineAt{60, 0};
constexpr Vector2 MarkSize{50, 50};
constexpr int LineFontSize = 32;
constexpr int Poses = 3;
// Open at once, stay for the mark's flight and the button's spring, then go.
constexpr double ShowLength = 3.0;
// Leaves 3.0 - 2.7 = 0.3 between the close and end events for the bubble to go. It must stay below
// ShowLength to keep that order.
constexpr double CloseAt = 2.7;

// Validate comes last, once the state, its events and the default state are all in place.
std::shared_ptr<AnimatorController> BubbleClips() {
    auto controller = std::make_shared<AnimatorController>("ChatUI");
    auto& layer = controller->AddLayer("Base Layer");
    auto& show = layer.AddState(ChatUI::ShowState, ShowLength);
    show.AddEvent(0, ChatUI::OpenEvent);
    show.AddEvent(CloseAt, ChatUI::CloseEvent);
    show.AddEvent(ShowLength, ChatUI::EndEvent);
    layer.defaultState = ChatUI::ShowState;
    controller->Validate();
    return controller;
}

} // namespace

void BuildHintBubble(Transform& hud, HomeManager& hub) {
    // The root has no size and serves as a point: box and mark are both placed relative to
    // BubbleAt.
    auto& root = SizedWidget("ChatUI", &hud, {0, 0}, BubbleAt);
    auto& chat = root.AddComponent<ChatUI>();
    auto& group = root.AddComponent<CanvasGroup>();
    // The bubble is only looked at, so presses pass through it to whatever lies beneath.
    group.blocksRaycasts = false;
    group.interactable = false;
    chat.bubbleGroup = &group;
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(BubbleClips());
    chat.ani = &animator;
    auto& sounds = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/chat_pop")};
    chat.simpleAudioPlayer = &sounds;

    Image& box = PictureWidget("Box", &root.transform(), BoxSize, {0, 0}, "Sprite/UI/Home/ChatBox");
    // The poses share one place and size, each in a group of its own. The index matches the
    // sprite's number: pose 2 loads ChatPimo_2 and becomes pimoGroup[2].
    for (int pose = 0; pose < Poses; ++pose) {
        const std::string sprite = "Sprite/UI/Home/ChatPimo_" + std::to_string(pose);
        Image& picture =
            PictureWidget("Pose" + std::to_string(pose), &box.transform(), PoseSize, PoseAt, sprite.c_str());
        chat.pimoGroup.push_back(ObjectGroup{{&picture.gameObject()}});
    }
    chat.message = &LabelWidget("Message", &box.transform(), LineSize, LineAt, LineFontSize);
    // The mark flies in the HUD's own space, toward the buttons.
    Image& mark = PictureWidget("ExclamationMark", &root.transform(), MarkSize,
                                {ChatUI::MarkStartX, ChatUI::MarkStartY}, "Sprite/UI/Home/NewMark");
    chat.exclamationMark = &mark.gameObject();
    hub.chatUI = &chat;
}

} // namespace content
