/*
 * Equips the home scene's bunny with its helpers: a speech bubble, a countdown bubble and a set of
 * skill effects. Both bubbles hang on one world-space canvas, scaled down so that widget sizes can
 * be given in canvas units. Each bubble component gets pointers to that canvas and to the bunny,
 * and the bunny gets pointers back to the bubbles. The effect nodes are handed to a controller
 * that is published on the hub. The hub must already hold its scene transform, its bunny and its
 * UI camera when the build starts.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "home/temple/PimoCountDownBubble.h"
#include "home/temple/PimoSkillEffectController.h"
#include "home/temple/PimoTalk.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {

// The world canvas spans the screen at the camera's rest: 1080 x 1920 canvas units, 100 to a world unit.
constexpr Vector2 WorldCanvasSize{1080, 1920};
constexpr float CanvasUnit = 0.01f;
constexpr Vector2 TalkBoxSize{420, 170};
constexpr Vector2 TalkBoxAt{0, 85};
constexpr Vector2 SecondsSize{130, 130};
constexpr int TalkFontSize = 30;
constexpr int SecondsFontSize = 56;

// The close state is the default, so the countdown animator rests there until another state is
// played. The state names come from PimoCountDownBubble's own constants, which keeps the
// controller and the component in step.
std::shared_ptr<AnimatorController> SecondsClips() {
    auto controller = std::make_shared<AnimatorController>("PimoCountDown");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState(PimoCountDownBubble::CloseClip, 0.2);
    layer.AddState(PimoCountDownBubble::StartClip, 0.3);
    layer.AddState(PimoCountDownBubble::SecChangeClip, 0.25);
    layer.defaultState = PimoCountDownBubble::CloseClip;
    controller->Validate();
    return controller;
}

RectTransform& WorldCanvas(Transform& scene, HomeManager& hub) {
    auto& canvasObject = SizedWidget("WorldCanvas", &scene, WorldCanvasSize, {0, 0});
    canvasObject.transform().localScale = {CanvasUnit, CanvasUnit, 1};
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.worldCamera = hub.uiCam;
    return *canvasObject.transformAs<RectTransform>();
}

// The root has no size and serves as the point the bubble is placed by. The box sits 85 units
// above it, half its height of 170, so a box with a centred pivot rests its lower edge on that
// point.
PimoTalk& TalkBubble(RectTransform& canvas, PimoBehaviour& bunny) {
    auto& root = SizedWidget("PimoTalk", &canvas, {0, 0}, {0, 0});
    auto& talk = root.AddComponent<PimoTalk>();
    talk.talkGroup = &root.AddComponent<CanvasGroup>();
    Image& box = PictureWidget("TalkBox", &root.transform(), TalkBoxSize, TalkBoxAt, "Sprite/UI/Home/TalkBox");
    box.transform().localScale = {PimoTalk::BoxScale, PimoTalk::BoxScale, 1};
    talk.talkBox = box.gameObject().transformAs<RectTransform>();
    // The line is inset by 30 in each direction, 390 x 140 inside the 420 x 170 box, which leaves
    // a margin of 15 on each side.
    talk.pimoTalk =
        &LabelWidget("Line", &box.transform(), {TalkBoxSize.x - 30, TalkBoxSize.y - 30}, {0, 0}, TalkFontSize);
    talk.worldCanvas = &canvas;
    talk.pimo = &bunny;
    // The bubble springs open past its height and settles.
    talk.aniCurve = AnimationCurve({{0, 0, 0, 3}, {0.6, 1.1, 0, 0}, {1, 1, 0, 0}});
    return talk;
}

PimoCountDownBubble& SecondsBubble(RectTransform& canvas, PimoBehaviour& bunny) {
    Image& picture = PictureWidget("PimoCountDown", &canvas, SecondsSize, {0, 0}, "Sprite/UI/Home/SecondsBubble");
    GameObject& root = picture.gameObject();
    auto& bubble = root.AddComponent<PimoCountDownBubble>();
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(SecondsClips());
    bubble.ani = &animator;
    bubble.worldCanvas = &canvas;
    bubble.myRect = root.transformAs<RectTransform>();
    bubble.pimo = &bunny;
    bubble.countDown = &LabelWidget("Seconds", &root.transform(), SecondsSize, {0, 0}, SecondsFontSize);
    bubble.canvasGroup = &root.AddComponent<CanvasGroup>();
    return bubble;
}

// Makes one sprite node at a position local to its parent. A higher order draws in front, so the
// particles at 14 cover the call effect at -45, which covers the home particles at -65. With shown
// false the node starts inactive and stays unseen until it is activated.
GameObject& Effect(const char* name, Transform& parent, Vector3 at, const char* sprite, int order, bool shown) {
    GameObject& node = GameObject::Create(name, &parent);
    node.transform().localPosition = at;
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>(sprite);
    renderer.sortingOrder = order;
    node.SetActive(shown);
    return node;
}

} // namespace

void BuildBunnyCompanions(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& scene = *hub.sceneTrans;
    PimoBehaviour& bunny = *hub.pimoBehaviour;
    RectTransform& canvas = WorldCanvas(scene, hub);
    bunny.talk = &TalkBubble(canvas, bunny);
    bunny.countDownBubble = &SecondsBubble(canvas, bunny);

    GameObject& effects = GameObject::Create("PimoSkillEffect", &scene);
    auto& controller = effects.AddComponent<PimoSkillEffectController>();
    controller.effectObj = &Effect("PimoCallEffect", scene, {0, -4.6f, 0}, "Sprite/Effect/PimoCallEffect", -45, false);
    // Parented to the bunny rather than to the scene, so the particles move with it and stay 0.6
    // above its origin.
    controller.pimoParticle =
        &Effect("PimoParticle", bunny.transform(), {0, 0.6f, 0}, "Sprite/Effect/PimoParticle", 14, false);
    controller.homeParticle = &Effect("HomeParticle", scene, {0, 4.5f, 0}, "Sprite/Effect/HomeParticle", -65, true);
    hub.pimoSkill = &controller;
}

} // namespace content
