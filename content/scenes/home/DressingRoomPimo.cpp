#include "content/scenes/home/DressingRoomParts.h"
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/Widgets.h"
#include "core/data/TableManager.h"
#include "home/ui/ClothItemCreator.h"
#include "home/ui/DressingPanel_Pimo.h"
#include "home/ui/DressingRoomSceneManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace content {

namespace {
// The bunny on its stage, facing the player's right as it stands at home.
void BuildBunny(Transform& panelT, DressingPanel_Pimo& panel) {
    panel.pimoSprite = &BuildStage(panelT, "PimoBody", {330, 390});
    for (const PimoClothData& row : TableManager::PimoClothes()) {
        panel.clothIcon.push_back(Resources::Load<Sprite>("Sprite/UI/Dressing/PimoClothIcon_" + row.ID()));
        panel.pimoClothes.push_back(Resources::Load<Sprite>("Sprite/Pimo/Stand_R_" + row.ID()));
    }
}
} // namespace

// The bunny's dressing room: the bunny in its worn cloth, the list of its clothes, the money, and the ways
// back home and over to the cat's room.
void BuildDressingRoomPimo() {
    const DressingRoomShell shell = BuildDressingRoomShell("DressingRoomPimoRoot");
    auto& manager = shell.root->AddComponent<DressingRoomSceneManager_Pimo>();
    auto& panel = shell.panel->AddComponent<DressingPanel_Pimo>();
    auto& ani = shell.panel->AddComponent<Animator>();
    ani.SetController(DressingPanelAnimation("DressingPanel_Pimo"));
    panel.ani = &ani;
    auto& creator = shell.panel->AddComponent<PimoClothItemCreator>();
    BuildBunny(shell.panel->transform(), panel);
    panel.catBtn = &OtherRoomButton(shell.panel->transform(), "CatBtn", "Sprite/UI/Dressing/BtnToCat");
    BuildDressingRoomPanel(shell, panel, creator, manager, "pimoClothes", PimoClothItemTemplate,
                           "Audio/BGM/dressing_room_pimo");
}

} // namespace content
