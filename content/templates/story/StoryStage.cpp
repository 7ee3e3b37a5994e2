#include "content/templates/story/StoryTemplates.h"

#include "content/templates/Widgets.h"
#include "framework/storymachine/AudioCommandExecutor.h"
#include "framework/storymachine/BackgroundCommandExecutor.h"
#include "framework/storymachine/CGCommandExecutor.h"
#include "framework/storymachine/DialogPanel.h"
#include "framework/storymachine/StoryPanelCommandExecutor.h"
#include "framework/storymachine/StoryRole.h"
#include "framework/storymachine/StoryRoleCommandExecutor.h"
#include "framework/storymachine/VideoCommandExecutor.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace Zentrok::StoryMachine;

namespace content {

namespace {
// Above the scene, under the message box, the input mask and the curtain.
constexpr int StageSortingOrder = 100;
// Behind the roles' sprites (order 0 and up).
constexpr int BackdropSortingOrder = -1;
// The dialogue boxes stand on a line this far above the screen's bottom edge.
constexpr float DialogLineHeight = 700;
constexpr Vector2 DialogSize{1000, 300};
constexpr Vector2 FrameSize{900, 640};
constexpr float FrameHeight = 420;

Image& SpriteImage(GameObject& go, const char* sprite) {
    auto& image = go.AddComponent<Image>();
    if (sprite != nullptr) {
        image.sprite = Resources::Load<Sprite>(sprite);
    }
    image.raycastTarget = false;
    return image;
}

Image& StretchedImage(const std::string& name, Transform* parent) {
    return SpriteImage(StretchedWidget(name, parent), nullptr);
}

void BuildDialogPanel(GameObject& root) {
    auto& box = SizedWidget("Box", &root.transform(), DialogSize, {0, 0});
    auto& group = box.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    auto& dialog = SpriteImage(StretchedWidget("Dialog", &box.transform()), "Story/UI/dialog_normal");
    auto& name = SizedWidget("RoleName", &box.transform(), {400, 70}, {-280, 150}).AddComponent<Text>();
    name.fontSize = 40;
    name.raycastTarget = false;
    auto& content = SizedWidget("Content", &box.transform(), {900, 200}, {0, -20}).AddComponent<Text>();
    content.fontSize = 42;
    content.raycastTarget = false;
    auto& tip = SizedWidget("NextTip", &box.transform(), {60, 60}, {440, -110});
    SpriteImage(tip, "Story/UI/next_tip");

    auto& panel = root.AddComponent<DialogPanel>();
    panel.mat = std::make_shared<Material>("Dialog");
    panel.dialogGroup = &group;
    panel.skins = {Resources::Load<Sprite>("Story/UI/dialog_normal"), Resources::Load<Sprite>("Story/UI/dialog_spike")};
    panel.nextTip = &tip;
    panel.myRect = box.transformAs<RectTransform>();
    panel.dialog = &dialog;
    panel.roleName = &name;
    panel.content = &content;
}

void BuildRole(GameObject& root) {
    auto& shadow = GameObject::Create("Shadow", &root.transform());
    shadow.transform().localScale = Vector3(0.5f, 0.5f, 1);
    auto& shadowRender = shadow.AddComponent<SpriteRenderer>();
    shadowRender.sprite = Resources::Load<Sprite>("Story/UI/role_shadow");
    shadowRender.sortingOrder = 0;

    auto& holder = GameObject::Create("Role", &root.transform());
    auto& render = holder.AddComponent<SpriteRenderer>();
    render.sortingOrder = 1;

    auto& bubble = GameObject::Create("Bubble", &root.transform());
    bubble.transform().localPosition = Vector3(0.6f, 2.2f, 0);
    auto& bubbleRender = bubble.AddComponent<SpriteRenderer>();
    bubbleRender.sortingOrder = 2;
    bubble.SetActive(false);

    auto& role = root.AddComponent<StoryRole>();
    role.role = &holder.transform();
    role.shadow = &shadow.transform();
    role.render = &render;
    role.bubble = &bubble.transform();
    role.bubbleRender = &bubbleRender;
    role.enterTime = 0.4f;
    role.enterEase = Ease::InQuad;
    role.bounceTime = 0.12f;
    role.bounceHeigh = 0.25f;
    role.bounceCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    role.moveSpeed = 4;
}

void BuildBackground(Transform& canvas) {
    auto& go = StretchedWidget("Background", &canvas);
    auto& close = SpriteImage(SizedWidget("PaperClose", &go.transform(), {700, 900}, {0, 200}), "Story/UI/paper_close");
    auto& open = SpriteImage(SizedWidget("PaperOpen", &go.transform(), {1080, 1500}, {0, 200}), "Story/UI/paper_open");
    // The picture lies on the unfolded paper, inside its edge.
    auto& bg = SpriteImage(SizedWidget("Bg", &go.transform(), {1020, 1440}, {0, 200}), nullptr);
    auto& executor = go.AddComponent<BackgroundCommandExecutor>();
    executor.paperClose = &close;
    executor.paperOpen = &open;
    executor.bgImag = &bg;
    // The open paper stretches and settles; its dip comes back up, so entries never walk it away.
    executor.scaleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    executor.moveCurve = AnimationCurve({{0, 0, 0, 4}, {0.5, 1, 0, 0}, {1, 0, -4, 0}});
}

void BuildPictures(Transform& canvas) {
    auto& go = StretchedWidget("CG", &canvas);
    auto& frame = SizedWidget("Frame", &go.transform(), FrameSize, {0, FrameHeight});
    auto& frameImage = SpriteImage(frame, "Story/UI/cg_frame");
    auto& slot0 = SpriteImage(SizedWidget("Slot0", &frame.transform(), {860, 600}, {0, 0}), nullptr);
    auto& slot1 = SpriteImage(SizedWidget("Slot1", &frame.transform(), {860, 600}, {0, 0}), nullptr);
    auto& full = StretchedWidget("FullCG", &go.transform());
    auto& fullGroup = full.AddComponent<CanvasGroup>();
    fullGroup.alpha = 0;
    fullGroup.blocksRaycasts = false;
    auto& full0 = StretchedImage("Full0", &full.transform());
    auto& full1 = StretchedImage("Full1", &full.transform());
    full0.gameObject().SetActive(false);
    full1.gameObject().SetActive(false);

    auto& executor = go.AddComponent<CGCommandExecutor>();
    executor.frame = &frameImage;
    executor.cg = {&slot0, &slot1};
    executor.fullCgCanvasGroup = &fullGroup;
    executor.fullCg = {&full0, &full1};
}

StoryPanelCommandExecutor& BuildDialogs(Transform& canvas) {
    auto& go = SizedWidget("Dialogs", &canvas, {1080, 0}, {0, DialogLineHeight - 960});
    auto& executor = go.AddComponent<StoryPanelCommandExecutor>();
    executor.dialogTemplate = Resources::Load<Prefab>(StoryDialogPanelTemplate);
    executor.textDuration = 0.05f;
    return executor;
}

void BuildFilm(Transform& canvas) {
    auto& go = StretchedWidget("Film", &canvas);
    auto& screen = go.AddComponent<RawImage>();
    screen.raycastTarget = false;
    auto& player = go.AddComponent<VideoPlayer>();
    player.playOnAwake = false;
    player.targetTexture = std::make_shared<RenderTexture>(16, 16);
    screen.texture = player.targetTexture;
    auto& executor = go.AddComponent<VideoCommandExecutor>();
    executor.videoPlayer = &player;
    executor.videoRenderer = &screen;
}

void BuildRoles(GameObject& root) {
    auto& go = GameObject::Create("Roles", &root.transform());
    // Idle roles are kept out of sight: a role that vanished in place would leave its shadow behind.
    auto& idle = GameObject::Create("Idle", &go.transform());
    idle.SetActive(false);
    // The stage sits at the world origin without scale: roles are placed in world and walk in local space.
    auto& stage = GameObject::Create("Stage", &go.transform());
    auto& executor = go.AddComponent<StoryRoleCommandExecutor>();
    executor.root = &idle.transform();
    executor.activePoolRoot = &stage.transform();
    executor.prototype = Resources::Load<Prefab>(StoryRoleTemplate);
    executor.prototypeAmount = 5;
}

void BuildStage(GameObject& root) {
    // Drawn by the camera behind the roles; everything else is an overlay in front of them.
    auto& backdrop = GameObject::CreateWith<RectTransform>("Backdrop", &root.transform());
    auto& behind = backdrop.AddComponent<Canvas>();
    behind.renderMode = RenderMode::ScreenSpaceCamera;
    behind.sortingOrder = BackdropSortingOrder;
    BuildBackground(backdrop.transform());
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas", &root.transform());
    canvas.AddComponent<Canvas>().sortingOrder = StageSortingOrder;
    BuildPictures(canvas.transform());
    auto& dialogs = BuildDialogs(canvas.transform());
    BuildFilm(canvas.transform());
    AddStoryKitPlayers(canvas.transform());
    // On top of everything: it catches the taps that move a waiting line on.
    auto& board = StretchedWidget("ClickBoard", &canvas.transform()).AddComponent<Image>();
    board.color = Color(0, 0, 0, 0);
    dialogs.clickBoard = &board;

    GameObject::Create("Audio", &root.transform()).AddComponent<AudioCommandExecutor>();
    BuildRoles(root);
}
} // namespace

void RegisterStoryStageTemplates() {
    Resources::RegisterTemplate(StoryDialogPanelTemplate, BuildDialogPanel);
    Resources::RegisterTemplate(StoryRoleTemplate, BuildRole);
    Resources::RegisterTemplate(StoryStageTemplate, BuildStage);
}

} // namespace content
