/*
 * Builds the god's call panel and its film as two separate layers on the hub's canvas. The panel
 * takes its texts and buttons from the shared call parts, adds a light behind them and hands the
 * pieces to GodsCallUI. The film layer is then wired into the same component, and the hub gets the
 * panel's pointer last.
 */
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
// A tenth of 1080 x 1920 in each direction, so the film keeps the screen's 9:16 shape.
constexpr int FilmTextureWidth = 108;
constexpr int FilmTextureHeight = 192;

// The film's own full-screen layer, outside the panel so it stays when the panel closes. It catches the
// pointer only while its group blocks.
void BuildFilmLayer(Transform& ui, GodsCallUI& panel) {
    const PanelRoot layer = MakePanelRoot("GodsCallFilm", ui, FilmOrder);
    auto& screen = layer.object->AddComponent<RawImage>();
    auto& player = layer.object->AddComponent<VideoPlayer>();
    player.clip = Resources::Load<VideoClip>("Video/Home/gods_call");
    player.playOnAwake = false;
    // The player draws its frames into this texture and the raw image shows them, so both must
    // hold the same object.
    player.targetTexture = std::make_shared<RenderTexture>(FilmTextureWidth, FilmTextureHeight);
    screen.texture = player.targetTexture;
    panel.video = &player;
    panel.videoCanvasGroup = layer.group;
}
} // namespace

// Needs the hub on `root` with uiTrans already set, which BuildGroundAndBoxes does earlier in
// BuildHome.
void BuildGodsCallPanel(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& ui = *hub.uiTrans;
    const PanelRoot panelRoot = MakePanelRoot("GodsCallUI", ui, CallPanelOrder);
    Transform& at = panelRoot.object->transform();
    auto& panel = panelRoot.object->AddComponent<GodsCallUI>();
    panel.panelGroup = panelRoot.group;
    const CallPanelParts parts = BuildCallPanelParts(at, 100);
    // As a child of the frame the light draws over the frame's own picture. Made after the texts
    // and buttons, it would also cover them if it kept its place among the siblings.
    Image& effect = PictureWidget("Effect", parts.frame, {700, 700}, {0, 150}, "Sprite/UI/Panel/GodLight");
    // Behind the texts and the button.
    effect.transform().SetAsFirstSibling();
    panel.effect = &effect.gameObject();
    panel.descriptionText = parts.description;
    panel.countDownText = parts.countDown;
    panel.watchAdBtn = parts.callButton;
    panel.watchAdText = parts.caption;
    panel.backBtn = parts.backButton;
    BuildFilmLayer(ui, panel);
    hub.godsCallUI = &panel;
}

} // namespace content
