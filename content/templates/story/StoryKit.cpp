#include "content/templates/story/StoryTemplates.h"

#include "content/templates/Widgets.h"
#include "framework/storymachine/GraphicEntityTween.h"
#include "framework/storymachine/RoleEntityTween.h"
#include "framework/storymachine/StoryAudioPlayer.h"
#include "framework/storymachine/StoryEffectPlayer.h"
#include "framework/storymachine/StoryScenePlayer.h"
#include "framework/storymachine/StoryTextPlayer.h"
#include "framework/storymachine/TestPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace Zentrok::StoryMachine;

namespace content {

namespace {
constexpr int ScenePictures = 5;
constexpr float KitTextDuration = 0.05f;

void BuildPicture(GameObject& root) {
    auto& image = StretchedWidget("Entity", &root.transform()).AddComponent<Image>();
    // The kit's picture shows nothing of its own yet.
    image.color = Color(1, 1, 1, 0);
    image.raycastTarget = false;
    root.AddComponent<GraphicEntityTween>().entity = &image;
}

void BuildKitRole(GameObject& root) {
    auto& body = SizedWidget("Root", &root.transform(), {0, 0}, {0, 0}, {0.5f, 0});
    auto& rect = *body.transformAs<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    auto& group = body.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    auto& entity = SizedWidget("Entity", &body.transform(), {0, 0}, {0, 0}, {0.5f, 0}).AddComponent<Image>();
    entity.raycastTarget = false;
    auto& mask = entity.gameObject().AddComponent<RectMask2D>();
    mask.SetEnabled(false);
    auto& shadow = StretchedWidget("Shadow", &entity.transform()).AddComponent<Image>();
    shadow.color = Color(1, 1, 1, 0);
    shadow.raycastTarget = false;

    auto& role = root.AddComponent<RoleEntityTween>();
    role.root = &rect;
    role.canv = &group;
    role.entity = &entity;
    role.shadow = &shadow;
    role.mask = &mask;
}

// Pictures of the "Scene" player: idle ones wait out of sight.
void AddScenePlayer(Transform& canvas) {
    auto& go = StretchedWidget("Scene", &canvas);
    auto& idle = StretchedWidget("Idle", &go.transform());
    idle.SetActive(false);
    auto& shown = StretchedWidget("Shown", &go.transform());
    auto& player = go.AddComponent<StoryScenePlayer>();
    player.root = idle.transformAs<RectTransform>();
    player.activePoolRoot = shown.transformAs<RectTransform>();
    player.prototype = Resources::Load<Prefab>(StoryKitPictureTemplate);
    player.prototypeAmount = ScenePictures;
}

// The kit's players with no counterpart among the game's executors.
void AddOwnPlayers(Transform& canvas) {
    auto& kit = GameObject::Create("Kit", &canvas);
    kit.AddComponent<TestPlayer>();
    kit.AddComponent<StoryEffectPlayer>();
    AddScenePlayer(canvas);
}

void BuildKitStage(GameObject& root) {
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas", &root.transform());
    canvas.AddComponent<Canvas>();
    AddOwnPlayers(canvas.transform());
    root.AddComponent<StoryAudioPlayer>();
    auto& text = root.AddComponent<StoryTextPlayer>();
    text.dialogueTarget = &LabelWidget("Speaker", &canvas.transform(), {400, 70}, {-280, -650}, 40);
    text.dialogueContent = &LabelWidget("Line", &canvas.transform(), {900, 200}, {0, -760}, 42);
    text.textDuration = KitTextDuration;
}
} // namespace

void AddStoryKitPlayers(Transform& canvas) {
    AddOwnPlayers(canvas);
}

void RegisterStoryKitTemplates() {
    Resources::RegisterTemplate(StoryKitPictureTemplate, BuildPicture);
    Resources::RegisterTemplate(StoryKitRoleTemplate, BuildKitRole);
    Resources::RegisterTemplate(StoryKitStageTemplate, BuildKitStage);
}

} // namespace content
