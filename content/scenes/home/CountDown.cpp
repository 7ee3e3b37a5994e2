/*
 * Builds the countdown widget on the home HUD: a ring that fills, a bell, the seconds, a label for
 * seconds taken off and a flash of light. CountDownGroup receives pointers to the pieces and
 * drives them. The label and the light are short shows that start inactive and are switched off
 * again by an event at the end of their clip. The hub's UI manager must exist first, because the
 * group hangs under its transform.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "framework/objects/InactiveSelf.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CountDownGroup.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {

// Under the money counter, top left.
constexpr Vector2 GroupAt{-420, 690};
constexpr Vector2 GroupSize{200, 200};
constexpr Vector2 BellSize{110, 110};
constexpr double ShakeLength = 0.8;
constexpr double CloseLength = 1.0;
// The taken-off seconds and the light switch themselves off when their clip ends.
constexpr double DecreaseLength = 1.2;
constexpr double LightLength = 0.8;

// The bell rests in the close state by default, and the shake state is there for CountDownGroup to
// play by name.
std::shared_ptr<AnimatorController> BellClips() {
    auto controller = std::make_shared<AnimatorController>("Bell");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState(CountDownGroup::CloseClip, CloseLength, true);
    layer.AddState(CountDownGroup::ShakeClip, ShakeLength, true);
    layer.defaultState = CountDownGroup::CloseClip;
    controller->Validate();
    return controller;
}

// One name serves for both the controller and its single state. The event sits exactly at the
// clip's length, so the Decrease clip raises it at 1.2 seconds; if the length changes, the event
// moves along with it.
std::shared_ptr<AnimatorController> ShowThenOff(const char* name, double length) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddLayer("Base Layer").AddState(name, length).AddEvent(length, Zentrok::InactiveSelf::InactiveEvent);
    controller->Validate();
    return controller;
}

// The Animator and InactiveSelf share the node, so the clip's closing event reaches the component
// that hides it. The node starts inactive, and is returned so that the caller can store it
// directly.
GameObject& SelfHiding(GameObject& node, const char* clip, double length) {
    node.AddComponent<Animator>().SetController(ShowThenOff(clip, length));
    node.AddComponent<Zentrok::InactiveSelf>();
    node.SetActive(false);
    return node;
}

} // namespace

void BuildCountDown(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& hud = hub.homeUIManager->transform();
    auto& group = SizedWidget("CountDown", &hud, GroupSize, GroupAt);
    auto& countDown = group.AddComponent<CountDownGroup>();

    Image& ring = PictureWidget("Ring", &group.transform(), GroupSize, {0, 0}, "Sprite/UI/Home/CountDownRing");
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Vertical;
    // The ring starts empty; as a vertically filled image it shows a share of its height equal to
    // the fill amount.
    ring.SetFillAmount(0);
    countDown.countDownBG = &ring;

    Image& bell = PictureWidget("Bell", &group.transform(), BellSize, {0, 20}, "Sprite/UI/Home/Bell");
    auto& bellAnimator = bell.gameObject().AddComponent<Animator>();
    bellAnimator.SetController(BellClips());
    countDown.bellAni = &bellAnimator;
    countDown.adBtn = &bell;

    countDown.countDownText = &LabelWidget("Seconds", &group.transform(), {160, 60}, {0, -60}, 44);
    Text& decrease = LabelWidget("Decrease", &group.transform(), {160, 60}, {110, 60}, 44);
    decrease.color = Color{0.95f, 0.3f, 0.25f, 1};
    SelfHiding(decrease.gameObject(), "Decrease", DecreaseLength);
    countDown.decreaseTxt = &decrease;
    // At 240 units the light reaches 20 past the 200-unit ring on every side, so it shows as a rim
    // around it.
    Image& light = PictureWidget("Light", &group.transform(), {240, 240}, {0, 0}, "Sprite/UI/Home/CountDownLight");
    countDown.countDownLight = &SelfHiding(light.gameObject(), "CountDownLight", LightLength);
}

} // namespace content
