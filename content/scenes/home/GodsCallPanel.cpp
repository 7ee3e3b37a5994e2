#include "content/scenes/home/HomeScenes.h"

#include "content/scenes/home/PanelParts.h"
#include "content/templates/Widgets.h"
#include "home/temple/HomeManager.h"
#include "home/ui/GodsCallUI.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {
constexpr int FilmTextureWidth = 108;
constexpr int FilmTextureHeight = 192;

// The film's own full-screen layer, outside the panel so it stays when the panel closes. It catches the
// pointer only while its group blocks.
void BuildFilmLayer(Transform& ui, GodsCallUI& panel) {
    GameObject& layer = StretchedWidget("GodsCallFilm", &ui);
    auto& canvas = layer.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = FilmOrder;
    auto& group = layer.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& screen = layer.AddComponent<RawImage>();
    auto& player = layer.AddComponent<VideoPlayer>();
    player.clip = Resources::Load<VideoClip>("Video/Home/gods_call");
    player.playOnAwake = false;
    player.targetTexture = std::make_shared<RenderTexture>(FilmTextureWidth, FilmTextureHeight);
    screen.texture = player.targetTexture;
    panel.video = &player;
    panel.videoCanvasGroup = &group;
}
} // namespace

void BuildGodsCallPanel(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& ui = *hub.uiTrans;
    const PanelRoot panelRoot = MakePanelRoot("GodsCallUI", ui, CallPanelOrder);
    Transform& at = panelRoot.object->transform();
    auto& panel = panelRoot.object->AddComponent<GodsCallUI>();
    panel.panelGroup = panelRoot.group;
    // The dim backdrop catches stray presses so nothing below reacts while the panel is open.
    PictureWidget("Dim", &at, {1080, 1920}, {0, 0}, "Sprite/UI/Panel/Dim", true).color = Color(0, 0, 0, 0.5f);
    Image& frame = PictureWidget("Frame", &at, {900, 1100}, {0, 0}, "Sprite/UI/Panel/Frame");
    Transform& inside = frame.transform();
    auto& effect = PictureWidget("Effect", &inside, {700, 700}, {0, 150}, "Sprite/UI/Panel/GodLight");
    panel.effect = &effect.gameObject();
    panel.descriptionText = &LabelWidget("Description", &inside, {780, 300}, {0, 100}, 40);
    panel.countDownText = &LabelWidget("CountDown", &inside, {780, 100}, {0, -300}, 48);
    Image& call = PictureWidget("WatchAdBtn", &inside, {520, 150}, {0, -300}, "Sprite/UI/Panel/BtnCall", true);
    panel.watchAdBtn = &call;
    panel.watchAdText = &LabelWidget("Caption", &call.transform(), {500, 130}, {0, 0}, 36);
    panel.backBtn = &PictureWidget("BackBtn", &inside, {120, 120}, {400, 520}, "Sprite/UI/Panel/BtnBack", true);
    BuildFilmLayer(ui, panel);
    hub.godsCallUI = &panel;
}

} // namespace content
