#pragma once
// BuildModeManager: build mode of the home scene. It restores the placed buildings when the scene
// starts (with renewed placement keys), switches build mode on and off with its fades, grid and camera
// step, makes a building when one is dragged out of the build bar, and carries out the edit panel's
// store back, mirror and done, the clear-all and the temple look. It owns the selection.
//
// Entering and leaving kill each other's running sequence, and the switch event carries the mode in
// force when it comes, so leaving during the entry never leaves the edit look on.

#include "home/buildmode/EditableObject.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class CanvasGroup;
class Material;
class Prefab;
class SpriteRenderer;
} // namespace platform
namespace Zentrok {
class RandomPosInBox;
class SimpleAudioPlayer;
} // namespace Zentrok
class HomeManager;
class Building;
class BuildModeUI;
class EditableObject;
class EditableCharacter_Pimo;
class GodController;
class TempleManager;

class BuildModeManager final : public platform::Component, public EditableObjectOwner {
    // Raised here only; others listen through OnOpen.
    static inline platform::Event<> onOpen;
    static const platform::StaticReset eventsReset;

public:
    static constexpr const char* ClassName = "BuildModeManager";
    static constexpr const char* spriteColor = "_Color";
    static constexpr const char* outlineColor = "_SpriteFade";
    static constexpr const char* godLightEffect = "_Alpha";
    static constexpr int PopClip = 0;
    static constexpr int ButtonClip = 1;
    static constexpr int TempleLooks = 8;
    // Render layer 10 is hidden while build mode is on.
    static constexpr int HiddenLayerMask = 0x400;
    static constexpr float GridWidth = 2.709525f;
    static constexpr float GridHeight = 6.6165f;
    static constexpr float GridAlpha = 0.5f;
    static constexpr float DragDepth = 0.1f;

    platform::Ref<HomeManager> homeManager;
    std::vector<platform::Ref<Building>> AllBuilding;
    std::shared_ptr<platform::Prefab> buildingTemplate;
    std::shared_ptr<platform::Material> spriteDefault;
    std::shared_ptr<platform::Material> believerOutline;
    std::shared_ptr<platform::Material> pimoOultine;
    std::shared_ptr<platform::Material> pimoOultine_Stand;
    std::shared_ptr<platform::Material> defaultUIMat;
    std::shared_ptr<platform::Material> godLightEffectMat;
    platform::Ref<platform::CanvasGroup> pimoSkillGroup;
    platform::Ref<platform::CanvasGroup> pimoTalkGroup;
    platform::Ref<platform::SpriteRenderer> gridRender;
    platform::Ref<Zentrok::RandomPosInBox> buildArea;
    platform::Ref<EditableCharacter_Pimo> fakePimo;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    platform::Ref<TempleManager> templeManager;
    platform::Ref<GodController> godController;
    // The object being edited, or the last one edited.
    platform::Ref<EditableObject> NowSelectBuilding;

    platform::Event<> OnBuildingSelect;
    platform::Event<> OnBuildingDone;
    platform::Event<> OnBuildingDestory;
    platform::Event<bool> OnBuildModeSwitch;
    static inline const platform::EventView<> OnOpen{onOpen};

    // The hub's set-up step; leaving build mode re-sorts the owned buildings (the build bar's order).
    void SetUp(HomeManager& hub);
    // Restores the placed buildings.
    void Start() override;
    void OnDestroy() override;

    bool IsBuildMode() const override { return isBuildMode; }
    bool IsBuildingSelect() const override { return isBuildingSelect; }
    // True hides the build bar and raises OnBuildingSelect; false shows it and raises OnBuildingDone.
    void SetIsBuildingSelect(bool value);
    platform::Ref<::BuildModeUI> BuildModeUIManager() const;

    // The HUD has hidden itself already.
    void EnterBuildMode();
    // Writes the backup and gives the HUD back at once.
    void ExitBuildMode();

    // A drag upwards out of a build-bar cell began; the position is not used.
    void CreateBuilding(platform::Vector3 pos, int buildingID);
    void OnDrag_CallByUICell(platform::Vector3 dragPos);
    void EndDrag();

    void SetEditorUIMode(bool isCharacter);
    void OnEditableObjectStay(platform::Vector3 buildingTopCenterPos, bool isCharacter);
    void OnBuildingMove();

    // The edit panel's buttons.
    void DestoryNowBuilding();
    void MirrorNowBuild();
    void DoneNowBuilding();
    // The yes answer of the clear-all question.
    void ClearAllBuilding();
    void ChangeTemple();

    platform::Vector3 CheckInBuildArea(platform::Vector3 groundPos) const override;

    // Renews every placement key; the record is written with its next save.
    void SetSceneObjectPos();

private:
    // Hears the build bar's cells, the build-mode interface's buttons and the editable objects.
    void ListenToChildren(HomeManager& hub);
    // Takes an editable object in: it asks this manager for the mode and hears the calls below.
    void TakeIn(EditableObject& editable);
    void TellEditables(const std::function<void(EditableObject&)>& call);
    // The mode switch event, then each editable object taken in.
    void RaiseModeSwitch();
    Building* MakeBuilding();
    void ShowEnterBuildModeAni();
    void ShowExitBuildModeAni();
    void PopOut(Building& building);
    void PlayClip(int index);
    void SetHiddenLayerShown(bool shown);

    bool isBuildMode = false;
    bool isBuildingSelect = false;
    platform::Sequence modeSequence;
    platform::ScopedConnection sortOnExit;
    std::vector<platform::ScopedConnection> childEvents;
    // The editable objects taken in, in the order they started.
    std::vector<platform::Ref<EditableObject>> editables;
};
