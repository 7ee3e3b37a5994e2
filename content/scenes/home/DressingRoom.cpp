#include "content/scenes/home/DressingRoomParts.h"
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "core/data/TableManager.h"
#include "home/ui/ClothItemCreator.h"
#include "home/ui/DressingPanel.h"
#include "home/ui/DressingRoomSceneManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <string>

using namespace platform;

namespace content {

namespace {
constexpr int Kaomojis = 3;
constexpr double KaomojiSeconds = 0.8;
constexpr const char* HideKaomojiEvent = "HideKaomoji";

// The face pops up on layer 1, between the base and the change of cloth.
void AddKaomojiLayer(AnimatorController& controller) {
    auto& faces = controller.AddLayer("Kaomoji");
    faces.AddState("Idle", 1, true);
    faces.AddState(DressingPanel::KaomojiState, KaomojiSeconds)
        .SetNext("Idle")
        .AddEvent(KaomojiSeconds, HideKaomojiEvent);
    faces.defaultState = "Idle";
}

// The cat on its stage, and the face that pops up over it.
void BuildCat(Transform& panelT, DressingPanel& panel) {
    panel.catBody = &BuildStage(panelT, "CatBody", {360, 320});
    for (const CatClothData& row : TableManager::CatClothes()) {
        panel.clothIcon.push_back(Resources::Load<Sprite>("Sprite/UI/Dressing/CatClothIcon_" + row.ID()));
        panel.catClothes.push_back(Resources::Load<Sprite>("Sprite/Cat/Cloth_" + row.ID()));
    }
    for (int i = 0; i < Kaomojis; ++i) {
        panel.kaomojiSet.push_back(Resources::Load<Sprite>("Sprite/UI/Dressing/Kaomoji_" + std::to_string(i)));
    }
    auto& face = ImageWidget("Kaomoji", panelT, {160, 100}, {180, 680}, "");
    face.raycastTarget = false;
    face.gameObject().SetActive(false);
    panel.kaomoji = &face;
    AnimationEvents::Register(panel, HideKaomojiEvent, [f = Ref<Image>(&face)] {
        if (f) {
            f->gameObject().SetActive(false);
        }
    });
}
} // namespace

// The cat's dressing room: the cat in its worn cloth, the list of its clothes, the money, and the ways
// back home and over to the bunny's room.
void BuildDressingRoom() {
    const DressingRoomShell shell = BuildDressingRoomShell("DressingRoomRoot");
    auto& manager = shell.root->AddComponent<DressingRoomSceneManager>();
    auto& panel = shell.panel->AddComponent<DressingPanel>();
    auto& ani = shell.panel->AddComponent<Animator>();
    ani.SetController(DressingPanelAnimation("DressingPanel", AddKaomojiLayer));
    panel.ani = &ani;
    auto& creator = shell.panel->AddComponent<CatClothItemCreator>();
    BuildCat(shell.panel->transform(), panel);
    panel.pimoBtn = &OtherRoomButton(shell.panel->transform(), "PimoBtn", "Sprite/UI/Dressing/BtnToPimo");
    BuildDressingRoomPanel(shell, panel, creator, manager, "catClothes", CatClothItemTemplate,
                           "Audio/BGM/dressing_room");
}

} // namespace content
