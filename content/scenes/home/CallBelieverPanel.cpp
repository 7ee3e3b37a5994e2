#include "content/scenes/home/HomeScenes.h"

#include "content/scenes/home/PanelParts.h"
#include "content/templates/Widgets.h"
#include "content/templates/home/HomeTemplates.h"
#include "framework/SimpleAudioPlayer.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CallBelieverUI.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

void BuildCallBelieverPanel(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    const PanelRoot panelRoot = MakePanelRoot("CallBelieverUI", *hub.uiTrans, CallPanelOrder);
    Transform& at = panelRoot.object->transform();
    auto& panel = panelRoot.object->AddComponent<CallBelieverUI>();
    panel.panelGroup = panelRoot.group;
    PictureWidget("Dim", &at, {1080, 1920}, {0, 0}, "Sprite/UI/Panel/Dim", true).color = Color(0, 0, 0, 0.5f);
    Image& frame = PictureWidget("Frame", &at, {900, 1100}, {0, 0}, "Sprite/UI/Panel/Frame");
    Transform& inside = frame.transform();
    panel.descriptionText = &LabelWidget("Description", &inside, {780, 300}, {0, 250}, 40);
    Image& row = PictureWidget("IconGroup", &inside, {820, 140}, {0, 0}, "Sprite/UI/Panel/IconRow");
    panel.iconGroup = &row.gameObject();
    panel.believerIconParent = &SizedWidget("Icons", &row.transform(), {800, 120}, {0, 0}).transform();
    panel.iconTemplate = Resources::Load<Prefab>(EffectIconTemplate);
    panel.iconSpacing = 130;
    panel.countDownText = &LabelWidget("CountDown", &inside, {780, 100}, {0, -300}, 48);
    Image& call = PictureWidget("WatchAdBtn", &inside, {520, 150}, {0, -300}, "Sprite/UI/Panel/BtnCall", true);
    panel.watchAdBtn = &call;
    panel.watchAdText = &LabelWidget("Caption", &call.transform(), {500, 130}, {0, 0}, 36);
    panel.backBtn = &PictureWidget("BackBtn", &inside, {120, 120}, {400, 520}, "Sprite/UI/Panel/BtnBack", true);
    auto& sounds = panelRoot.object->AddComponent<Zentrok::SimpleAudioPlayer>();
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/pimo_call"),
                    Resources::Load<AudioClip>("Audio/SE/pimo_call_end")};
    panel.simpleAudioPlayer = &sounds;
    hub.callBelieverUI = &panel;
}

} // namespace content
