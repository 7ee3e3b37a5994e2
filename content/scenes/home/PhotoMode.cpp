/*
 * Assembles the photo mode: a panel with a resizable frame, text lines, buttons and a logo, plus a
 * second camera under the home camera that carries its own copy of the logo. BuildPhotoMode
 * creates the PhotoModeUI component first, and the helpers then fill in its references. The logo
 * has to exist before the camera is built, because the copy is linked to the logo's transform and
 * fade group. Frame sizes change through animator events whose handlers are registered here. The
 * panel ends up inactive and is handed to the hub last.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "framework/ui/UIScaleInEffect.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CopyLogoState.h"
#include "home/ui/PhotoModeUI.h"
#include "home/ui/ScreenShotCamera.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {
// The small frame leaves the screen's edges and the bar of buttons out of the picture.
constexpr Vector2 SmallFrameSize{1000, 1400};
// With centred pivots the small frame reaches from y 740 down to -660, while the tallest button,
// 190 high at -860, tops out at -765, so the two do not overlap.
constexpr Vector2 SmallFrameAt{0, 40};
constexpr Vector2 FullFrameSize{1080, 1920};
constexpr double ResizeSeconds = 0.3;
constexpr const char* SmallFrameEvent = "SmallFrame";
constexpr const char* FullFrameEvent = "FullFrame";
constexpr Vector2 LogoSize{300, 120};
// Relative to the frame, not the panel. With centred pivots the logo covers x 180 to 480 and y
// -620 to -500, which fits inside the small frame's half size of 500 by 700.
constexpr Vector2 LogoAt{330, -560};
// The logo copy stands in the photo camera's world: one unit a hundred pixels, in front of the scene.
constexpr float LogoCopyScale = 0.01f;
constexpr float LogoCopyDistance = 1;

// Both resize states raise their event at time 0, so the frame takes its new size as the state
// begins; the 0.3 s that follow only delay the return to Idle.
std::shared_ptr<AnimatorController> FrameAnimation() {
    auto controller = std::make_shared<AnimatorController>("PhotoMode");
    auto& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", 1, true);
    base.AddState(PhotoModeUI::SmallScreenState, ResizeSeconds).SetNext("Idle").AddEvent(0, SmallFrameEvent);
    base.AddState(PhotoModeUI::FullScreenState, ResizeSeconds).SetNext("Idle").AddEvent(0, FullFrameEvent);
    base.defaultState = "Idle";
    return controller;
}

void SetFrame(RectTransform& frame, Vector2 size, Vector2 at) {
    frame.sizeDelta = size;
    frame.SetAnchoredPosition(at);
}

// A corner of the frame, pinned to it so it follows every resize.
Transform& Corner(const char* name, RectTransform& frame, Vector2 anchor) {
    auto& corner = SizedWidget(name, &frame.transform(), {24, 24}, {0, 0});
    auto& rect = *corner.transformAs<RectTransform>();
    // Anchor and pivot are the same point, so the mark lies inside the frame with its outer corner
    // exactly on the frame's corner, whatever size the frame has.
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.SetAnchoredPosition({0, 0});
    auto& mark = corner.AddComponent<Image>();
    mark.sprite = Resources::Load<Sprite>("Sprite/UI/Photo/Frame");
    mark.raycastTarget = false;
    return corner.transform();
}

RectTransform& BuildFrame(GameObject& panel, PhotoModeUI& photo) {
    auto& frame = *SizedWidget("Frame", &panel.transform(), SmallFrameSize, SmallFrameAt).transformAs<RectTransform>();
    // Two opposite corners, top right and bottom left, are enough to give the whole rectangle of
    // the frame.
    photo.screenShotTop = &Corner("Top", frame, {1, 1});
    photo.screenShotDown = &Corner("Down", frame, {0, 0});
    auto& ani = panel.AddComponent<Animator>();
    ani.SetController(FrameAnimation());
    photo.ani = &ani;
    // The handler holds a Ref and tests it before use, so an event that arrives once the frame is
    // gone does nothing. The event name must be the one FrameAnimation puts on the state.
    AnimationEvents::Register(photo, SmallFrameEvent, [f = Ref<RectTransform>(&frame)] {
        if (f) {
            SetFrame(*f, SmallFrameSize, SmallFrameAt);
        }
    });
    AnimationEvents::Register(photo, FullFrameEvent, [f = Ref<RectTransform>(&frame)] {
        if (f) {
            SetFrame(*f, FullFrameSize, {0, 0});
        }
    });
    return frame;
}

Text& Line(const char* name, Transform& panel, Vector2 at, int size) {
    Text& text = LabelWidget(name, &panel, {960, 70}, at, size);
    text.alignment = TextAnchor::MiddleCenter;
    return text;
}

void BuildButtons(Transform& panel, PhotoModeUI& photo, Zentrok::UIScaleInEffect& scaleIn) {
    photo.backBtn = &PictureWidget("BackBtn", &panel, {130, 130}, {-400, -860}, "Sprite/UI/Photo/BtnBack", true);
    photo.logoBtn = &PictureWidget("LogoBtn", &panel, {130, 130}, {-220, -860}, "Sprite/UI/Photo/BtnLogoOn", true);
    photo.photoBtn = &PictureWidget("PhotoBtn", &panel, {190, 190}, {0, -860}, "Sprite/UI/Photo/BtnShutter", true);
    photo.screenBtn = &PictureWidget("ScreenBtn", &panel, {130, 130}, {220, -860}, "Sprite/UI/Photo/BtnSmall", true);
    // Index 0 is the off picture and index 1 the on picture. The button above starts with the on
    // picture, so it begins in step with index 1.
    photo.logoSprite = {Resources::Load<Sprite>("Sprite/UI/Photo/BtnLogoOff"),
                        Resources::Load<Sprite>("Sprite/UI/Photo/BtnLogoOn")};
    // Here the starting picture, BtnSmall, is at index 0, unlike the logo button.
    photo.screenSprite = {Resources::Load<Sprite>("Sprite/UI/Photo/BtnSmall"),
                          Resources::Load<Sprite>("Sprite/UI/Photo/BtnFull")};
    scaleIn.graphics = {photo.backBtn, photo.logoBtn, photo.photoBtn, photo.screenBtn};
}

// The logo on screen, in a fade group the copy follows.
CanvasGroup& BuildLogo(RectTransform& frame, PhotoModeUI& photo) {
    // As a child of the frame the logo moves with it: when the frame's centre goes from y 40 to 0,
    // the logo goes down by 40 too.
    Image& logo = PictureWidget("Logo", &frame.transform(), LogoSize, LogoAt, "Sprite/UI/Photo/Logo");
    photo.logoObj = &logo.gameObject();
    return logo.gameObject().AddComponent<CanvasGroup>();
}

// The photo camera rides on the home camera, so it sees what the player sees, without the interface.
void BuildPhotoCamera(HomeManager& hub, PhotoModeUI& photo, CanvasGroup& logoGroup) {
    Camera& home = *hub.uiCam;
    auto& eye = GameObject::Create("ScreenShotCamera", &home.transform());
    auto& cam = eye.AddComponent<Camera>();
    // Size and background are copied once, at build time; a later change to the home camera's
    // values has to be copied again by whoever makes it.
    cam.orthographicSize = home.orthographicSize;
    cam.backgroundColor = home.backgroundColor;
    // With an empty event mask this camera sends no pointer events to scene objects, so presses
    // are not handled a second time through it.
    cam.eventMask = LayerMask::Nothing;
    auto& shot = eye.AddComponent<ScreenShotCamera>();
    shot.cam = &cam;
    photo.screenShotCam = &shot;

    auto& copy = GameObject::CreateWith<RectTransform>("RealLogo", &eye.transform());
    copy.transform().localPosition = {0, 0, LogoCopyDistance};
    // At this scale the 300 by 120 logo becomes 3 by 1.2 world units.
    copy.transform().localScale = Vector3::one() * LogoCopyScale;
    copy.transformAs<RectTransform>()->sizeDelta = LogoSize;
    auto& canvas = copy.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.worldCamera = &cam;
    auto& group = copy.AddComponent<CanvasGroup>();
    auto& picture = StretchedWidget("Logo", &copy.transform()).AddComponent<Image>();
    picture.sprite = Resources::Load<Sprite>("Sprite/UI/Photo/Logo");
    picture.raycastTarget = false;
    auto& state = copy.AddComponent<CopyLogoState>();
    state.myTrans = &copy.transform();
    state.myGroup = &group;
    // Reads logoObj, which BuildLogo sets, so that call must come first.
    state.targetTrans = &photo.logoObj->transform();
    state.targetGroup = &logoGroup;
    state.viewCam = &cam;
    shot.realLogo = &state;
    copy.SetActive(false);
}
} // namespace

void BuildPhotoMode(Transform& root) {
    // The root must already carry a HomeManager with uiTrans and uiCam set, since both are
    // dereferenced while building.
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    auto& panel = StretchedWidget("PhotoModeUI", &*hub.uiTrans);
    auto& photo = panel.AddComponent<PhotoModeUI>();
    auto& scaleIn = panel.AddComponent<Zentrok::UIScaleInEffect>();
    photo.scaleInEffect = &scaleIn;
    RectTransform& frame = BuildFrame(panel, photo);
    photo.description = &Line("Description", panel.transform(), {0, 880}, 48);
    photo.pimoTalkBox = &Line("PimoTalk", panel.transform(), {0, 800}, 36);
    photo.saveInAlbum = &Line("SaveInAlbum", panel.transform(), {0, -740}, 32);
    BuildButtons(panel.transform(), photo, scaleIn);
    CanvasGroup& logoGroup = BuildLogo(frame, photo);
    BuildPhotoCamera(hub, photo, logoGroup);
    panel.SetActive(false);
    hub.photoModeUI = &photo;
}

} // namespace content
