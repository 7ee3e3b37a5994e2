#include "content/scenes/core/CoreScenes.h"

#include "content/scenes/core/StartupScene.h"
#include "content/templates/Widgets.h"
#include "core/shell/MainMenuSceneManager.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/EmptyGraphic.h"
#include "platform/anim/Animator.h"
#include "platform/media/AudioClip.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"

#include <memory>

using namespace platform;

namespace content {

namespace {
const Color Black(0, 0, 0, 1);
const Color White(1, 1, 1, 1);
// The videos render small: a screenshot scales them up, and painting stays cheap.
constexpr int VideoTextureWidth = 108;
constexpr int VideoTextureHeight = 192;
constexpr double TitleAnimationSeconds = 1.5;

std::shared_ptr<AnimatorController> TitleAnimation() {
    auto controller = std::make_shared<AnimatorController>("MainMenu");
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", 1.0, true);
    base.AddState(MainMenuSceneManager::TitleState, TitleAnimationSeconds);
    return controller;
}

VideoPlayer& Video(const std::string& name, const char* clipPath, RawImage& screen) {
    auto& player = GameObject::Create(name).AddComponent<VideoPlayer>();
    player.clip = Resources::Load<VideoClip>(clipPath);
    player.playOnAwake = false;
    player.targetTexture = std::make_shared<RenderTexture>(VideoTextureWidth, VideoTextureHeight);
    screen.texture = player.targetTexture;
    return player;
}

RawImage& VideoScreen(const std::string& name, Transform* parent) {
    auto& image = StretchedWidget(name, parent).AddComponent<RawImage>();
    image.raycastTarget = false;
    return image;
}
} // namespace

// The title screen, bottom to top: the title video and the title over it, the white cover, the opening
// video, the black cover, and the invisible skip area over everything. Only the enter button and the
// skip area catch the pointer.
void BuildMainMenu() {
    StartupCamera(Black);
    auto& canvas = StartupCanvas();
    Transform* screen = &canvas.transform();
    auto& startRender = VideoScreen("StartRender", screen);
    auto& title = SizedWidget("Title", screen, {900, 500}, {0, 420});
    SpriteImage("Logo", &title.transform(), "UI/MainMenu/title", {900, 500}, {0, 0}).raycastTarget = false;
    auto& animator = title.AddComponent<Animator>();
    animator.SetController(TitleAnimation());
    auto& enter = SpriteImage("EnterGameBtn", screen, "UI/MainMenu/btn_enter", {520, 160}, {0, -520});
    auto& badge = SpriteImage("StoreBadge", screen, "UI/MainMenu/store_badge", {240, 90}, {380, -880});
    badge.raycastTarget = false;
    auto& white = Backdrop("White", screen, White);
    auto& openingRender = VideoScreen("OpeningRender", screen);
    auto& black = Backdrop("Black", screen, Black);
    auto& skip = StretchedWidget("SkipOpeningBtn", screen).AddComponent<Zentrok::EmptyGraphic>();

    auto& opening = Video("OpeningVideo", "Video/MainMenu/opening", openingRender);
    auto& start = Video("StartVideo", "Video/MainMenu/title", startRender);

    auto& root = GameObject::Create("MainMenuSceneManager");
    auto& sounds = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    sounds.clips = {Resources::Load<AudioClip>("Audio/MainMenu/title_jingle")};
    auto& manager = root.AddComponent<MainMenuSceneManager>();
    manager.enterGameBtn = &enter;
    manager.ani = &animator;
    manager.simpleAP = &sounds;
    manager.storeBadge = &badge.gameObject();
    manager.openingVP = &opening;
    manager.startVP = &start;
    manager.openingRenderImg = &openingRender;
    manager.startRenderImg = &startRender;
    manager.blackImg = &black;
    manager.whiteImg = &white;
    manager.skipOpeningBtn = &skip;
}

} // namespace content
