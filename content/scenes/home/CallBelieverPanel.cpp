/*
 * Builds the panel for calling believers and publishes it on the hub. The shared parts supply the
 * frame, texts and buttons, and this code adds the icon row and the sounds, then stores pointers
 * to all of them in the panel component.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/scenes/home/PanelParts.h"
#include "content/templates/Widgets.h"
#include "content/templates/home/HomeTemplates.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CallBelieverUI.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

// The hub's UI transform must be set beforehand, as the panel root is created under it.
void BuildCallBelieverPanel(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    const PanelRoot panelRoot = MakePanelRoot("CallBelieverUI", *hub.uiTrans, CallPanelOrder);
    Transform& at = panelRoot.object->transform();
    auto& panel = panelRoot.object->AddComponent<CallBelieverUI>();
    panel.panelGroup = panelRoot.group;
    const CallPanelParts parts = BuildCallPanelParts(at, 250);
    Image& row = PictureWidget("IconGroup", parts.frame, {820, 140}, {0, 0}, "Sprite/UI/Panel/IconRow");
    panel.iconGroup = &row.gameObject();
    // Icons go into this inner holder, 10 units in from each edge of the 820 x 140 row picture.
    panel.believerIconParent = &SizedWidget("Icons", &row.transform(), {800, 120}, {0, 0}).transform();
    panel.iconTemplate = Resources::Load<Prefab>(EffectIconTemplate);
    panel.iconSpacing = 130;
    panel.descriptionText = parts.description;
    panel.countDownText = parts.countDown;
    panel.watchAdBtn = parts.callButton;
    panel.watchAdText = parts.caption;
    panel.backBtn = parts.backButton;
    auto& sounds = panelRoot.object->AddComponent<Zentrok::SimpleAudioPlayer>();
    // The order fixes the clip indexes: pimo_call is 0 and pimo_call_end is 1.
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/pimo_call"),
                    Resources::Load<AudioClip>("Audio/SE/pimo_call_end")};
    panel.simpleAudioPlayer = &sounds;
    hub.callBelieverUI = &panel;
}

} // namespace content
