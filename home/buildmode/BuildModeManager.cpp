/*
 * Runs the build mode of the home scene: entering and leaving it, and making, selecting, dragging,
 * storing and saving buildings. SetUp connects the events of the cells, the editable objects and
 * the UI to the methods here; Start then puts the saved buildings back. NowSelectBuilding,
 * isBuildingSelect and isBuildMode are the state those handlers share. isBuildMode changes at once
 * on entering or leaving, but OnBuildModeSwitch and the editables hear of it from the animation,
 * through RaiseModeSwitch. Changes to buildings go to NewPlayerData when there is an instance.
 */
#include "home/buildmode/BuildModeManager.h"

#include "core/data/NewPlayerData.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/buildmode/BuildModeManagerDump.h"
#include "home/buildmode/BuildModeUI.h"
#include "home/buildmode/BuildModeUICell.h"
#include "home/buildmode/Building.h"
#include "home/buildmode/EditableCharacter_Pimo.h"
#include "home/buildmode/EditableObjectUI.h"
#include "home/temple/GodController.h"
#include "home/temple/HomeManager.h"
#include "home/temple/TempleManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/core/Statics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"

#include <string>

using namespace platform;

// onOpen is static and belongs to no single manager, so its subscribers are dropped through this
// reset.
const StaticReset BuildModeManager::eventsReset("BuildModeManager events", [] { onOpen.Clear(); });

namespace {

// Entering takes 0.9 seconds: fades until 0.3, the grid grows until 0.7 and becomes visible until
// 0.9. Leaving takes 0.7: the grid shrinks until 0.4, then the fades run back.
constexpr double FadeLength = 0.3;
constexpr double GridGrow = 0.4;
constexpr double GridShow = 0.2;
constexpr double GridShrink = 0.4;

// The lambdas hold a reference to the material and the bare property pointer, so both have to
// outlive the tween.
Tween FloatTo(Material& material, const char* property, float end, double duration, Ease ease) {
    return Tweens::To([&material, property] { return material.GetFloat(property); },
                      [&material, property](float v) { material.SetFloat(property, v); }, end, duration)
        .SetEase(ease);
}

// As FloatTo, with the same lifetimes, but for a colour property of which just the alpha is moved.
Tween AlphaTo(Material& material, const char* property, float end, double duration, Ease ease) {
    return Tweens::ToAlpha([&material, property] { return material.GetColor(property); },
                           [&material, property](Color c) { material.SetColor(property, c); }, end, duration)
        .SetEase(ease);
}

// The lambdas refer to the grid itself, so the tween is linked to the grid's object.
Tween GridSize(SpriteRenderer& grid, Vector2 end, double duration) {
    return Tweens::To([&grid] { return grid.size; }, [&grid](Vector2 v) { grid.size = v; }, end, duration)
        .SetEase(Ease::OutQuad)
        .SetLink(&grid.gameObject());
}
} // namespace

void BuildModeManager::SetUp(HomeManager& hub) {
    // Stored first, because the handlers connected next reach the UI and the camera through it.
    homeManager = &hub;
    ListenToChildren(hub);
    // Acts when the switch is raised, which on leaving is after the grid has shrunk, not at the
    // click.
    sortOnExit = OnBuildModeSwitch.Subscribe([](bool on) {
        if (!on && NewPlayerData::HasInstance()) {
            NewPlayerData::SortOwnedBuilding();
        }
    });
    BuildModeManagerDump::Add(*this);
}

void BuildModeManager::ListenToChildren(HomeManager& hub) {
    // Emptied first, so that the list holds the connections of one set-up only.
    childEvents.clear();
    childEvents.emplace_back(
        BuildModeUICell::OnPullBuilding.Subscribe([this](Vector3 pos, int id) { CreateBuilding(pos, id); }));
    childEvents.emplace_back(
        BuildModeUICell::OnDragBuilding.Subscribe([this](Vector3 pos) { OnDrag_CallByUICell(pos); }));
    childEvents.emplace_back(BuildModeUICell::OnDropBuilding.Subscribe([this] { EndDrag(); }));
    childEvents.emplace_back(EditableObject::OnReady.Subscribe([this](EditableObject& editable) { TakeIn(editable); }));
    childEvents.emplace_back(EditableObject::OnSelected.Subscribe([this](EditableObject& editable) {
        SetEditorUIMode(editable.isCharacter());
        // With something already selected this returns at once, and only the reference below moves
        // on to the new object.
        SetIsBuildingSelect(true);
        NowSelectBuilding = &editable;
    }));
    childEvents.emplace_back(EditableObject::OnMoveBegun.Subscribe([this] { OnBuildingMove(); }));
    childEvents.emplace_back(EditableObject::OnStay.Subscribe(
        [this](Vector3 panelPos, bool isCharacter) { OnEditableObjectStay(panelPos, isCharacter); }));
    // The events above are static and need no UI object; those below belong to the UI and its
    // panel.
    if (!hub.buildModeUI) {
        return;
    }
    BuildModeUI& ui = *hub.buildModeUI;
    childEvents.emplace_back(ui.OnEndEditModeClick.Subscribe([this] { ExitBuildMode(); }));
    childEvents.emplace_back(ui.OnClearAllConfirmed.Subscribe([this] { ClearAllBuilding(); }));
    childEvents.emplace_back(ui.OnChangeTempleClick.Subscribe([this] { ChangeTemple(); }));
    if (ui.editUI) {
        EditableObjectUI& panel = *ui.editUI;
        childEvents.emplace_back(panel.OnStoreBackClick.Subscribe([this] { DestoryNowBuilding(); }));
        childEvents.emplace_back(panel.OnMirrorClick.Subscribe([this] { MirrorNowBuild(); }));
        childEvents.emplace_back(panel.OnDoneClick.Subscribe([this] { DoneNowBuilding(); }));
    }
}

void BuildModeManager::TakeIn(EditableObject& editable) {
    editable.SetOwner(*this, *this);
    editables.emplace_back(&editable);
    // Entries of destroyed objects are dropped whenever a new one arrives, which keeps the list
    // from growing with each building made and stored.
    std::erase_if(editables, [](const Ref<EditableObject>& e) { return !e; });
}

void BuildModeManager::TellEditables(const std::function<void(EditableObject&)>& call) {
    // Over a copy: an object taken in during the calls waits for the next one, one gone is skipped.
    const std::vector<Ref<EditableObject>> taken = editables;
    for (const Ref<EditableObject>& editable : taken) {
        if (editable) {
            call(*editable);
        }
    }
}

// isBuildMode has to hold the new value by now, since both the event and the editables are given
// it. Subscribers of the event come first, the editables after them.
void BuildModeManager::RaiseModeSwitch() {
    OnBuildModeSwitch.Raise(isBuildMode);
    TellEditables([this](EditableObject& editable) { editable.OnSwitchEditMode(isBuildMode); });
}

void BuildModeManager::OnDestroy() {
    BuildModeManagerDump::Remove();
    // The callbacks of the sequence capture this and must not run once the manager is gone.
    modeSequence.Kill(false);
}

void BuildModeManager::Start() {
    SetSceneObjectPos();
}

Ref<BuildModeUI> BuildModeManager::BuildModeUIManager() const {
    return homeManager ? homeManager->buildModeUI : nullptr;
}

// Gives null when the template or the hub is missing, or when the made object has no Building. The
// hub's buildingsTrans, the parent of the new object, has to be set by then.
Building* BuildModeManager::MakeBuilding() {
    if (!buildingTemplate || !homeManager) {
        return nullptr;
    }
    GameObject* made = Instantiate(buildingTemplate, &*homeManager->buildingsTrans);
    Building* building = made != nullptr ? made->GetComponent<Building>() : nullptr;
    if (building == nullptr) {
        return nullptr;
    }
    // Taken in at once: it is selected and dragged before its first frame.
    building->SetOwner(*this, *this);
    AllBuilding.emplace_back(building);
    return building;
}

// Rebuilds the saved buildings in two passes: first an object for each stored placement, then the
// placements again from the objects that stand.
void BuildModeManager::SetSceneObjectPos() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    auto& placements = NewPlayerData::SceneObjectData();
    for (const auto& [key, data] : placements) {
        Building* building = MakeBuilding();
        if (building == nullptr) {
            break;
        }
        // The stored key holds more than the building's id; the remainder by KeyStride is the id
        // that SetUpSprite takes.
        building->SetUpSprite(key % Building::KeyStride);
        building->transform().localPosition = data.localPos;
        building->transform().localScale = data.localScale;
    }
    // Can't be done earlier, as the loop above reads this same map. The entries come back under
    // the keys the new buildings report.
    placements.clear();
    for (const auto& building : AllBuilding) {
        if (building) {
            placements.insert_or_assign(building->onSceneKey(), EditableObjData(building->transform().localPosition,
                                                                                building->transform().localScale));
        }
    }
}

// Acts on changes only, so repeated calls neither move the build bar nor raise the events again.
// Selecting hides the bar and finishing shows it; the UI comes first, then the event, then the
// editables.
void BuildModeManager::SetIsBuildingSelect(bool value) {
    if (value == isBuildingSelect) {
        return;
    }
    isBuildingSelect = value;
    Ref<BuildModeUI> ui = BuildModeUIManager();
    if (value) {
        if (ui != nullptr) {
            ui->HideBuildBar();
        }
        OnBuildingSelect.Raise();
        // The selection still names the one selected before: a newly pressed object hears it too.
        TellEditables([this](EditableObject& editable) {
            if (NowSelectBuilding.Get() != &editable) {
                editable.OnOtherSelect();
            }
        });
    } else {
        if (ui != nullptr) {
            ui->ShowBuildBar();
        }
        OnBuildingDone.Raise();
        TellEditables([](EditableObject& editable) { editable.OnOtherDone(); });
    }
}

void BuildModeManager::EnterBuildMode() {
    // Raised before the flag changes, so a listener that reads isBuildMode here still sees the old
    // value.
    onOpen.Raise();
    isBuildMode = true;
    if (Ref<BuildModeUI> ui = BuildModeUIManager()) {
        ui->EnterBuildMode();
    }
    ShowEnterBuildModeAni();
}

// The flag, the backup save and both UI calls happen at once; the subscribers of OnBuildModeSwitch
// wait until the grid has shrunk, 0.4 seconds later.
void BuildModeManager::ExitBuildMode() {
    isBuildMode = false;
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::SaveData_Backup();
    }
    if (Ref<BuildModeUI> ui = BuildModeUIManager()) {
        ui->ExitBuildMode();
    }
    ShowExitBuildModeAni();
    if (homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->OnBuildModeSwitch(false);
    }
}

void BuildModeManager::SetHiddenLayerShown(bool shown) {
    Ref<Camera> cam = homeManager ? homeManager->uiCam : nullptr;
    if (cam == nullptr) {
        return;
    }
    // Sets or clears just the bits of HiddenLayerMask. With a culling mask of 0111 and a hidden
    // mask of 0100, hiding gives 0011 and showing gives 0111 again.
    cam->cullingMask = shown ? (cam->cullingMask | HiddenLayerMask) : (cam->cullingMask & ~HiddenLayerMask);
}

void BuildModeManager::ShowEnterBuildModeAni() {
    // Ends a running enter or exit animation, since both drive the same materials and the same
    // grid.
    modeSequence.Kill(false);
    // The grid starts flat and transparent. Its height grows while it is still invisible, and the
    // alpha follows afterwards.
    if (gridRender) {
        gridRender->color = {1, 1, 1, 0};
        gridRender->size = {gridRender->size.x, 0};
    }
    if (fakePimo) {
        fakePimo->SetShow(true);
    }
    Sequence sequence = Tweens::Sequence();
    if (believerOutline) {
        sequence.Insert(0, FloatTo(*believerOutline, outlineColor, 0, FadeLength, Ease::OutQuad));
    }
    for (const auto& material : {pimoOultine, pimoOultine_Stand}) {
        if (material) {
            sequence.Insert(0, FloatTo(*material, outlineColor, 0, FadeLength, Ease::Linear));
        }
    }
    if (godLightEffectMat) {
        sequence.Insert(0, FloatTo(*godLightEffectMat, godLightEffect, 1, FadeLength, Ease::Linear));
    }
    if (defaultUIMat) {
        sequence.Insert(0, AlphaTo(*defaultUIMat, spriteColor, 0, FadeLength, Ease::OutQuad));
    }
    if (pimoSkillGroup) {
        sequence.Insert(0, WidgetTweens::Fade(*pimoSkillGroup, 0, FadeLength).SetEase(Ease::OutQuad));
    }
    if (spriteDefault) {
        sequence.Insert(0, AlphaTo(*spriteDefault, spriteColor, 0, FadeLength, Ease::OutQuad));
    }
    // The layer leaves the camera at 0.3, when the fades are through, so that nothing on it
    // vanishes while still visible.
    sequence.InsertCallback(FadeLength, [this] { SetHiddenLayerShown(false); });
    if (gridRender) {
        SpriteRenderer& grid = *gridRender;
        sequence.Insert(FadeLength, GridSize(grid, {GridWidth, GridHeight}, GridGrow));
        sequence.Insert(
            FadeLength + GridGrow,
            Tweens::ToAlpha([&grid] { return grid.color; }, [&grid](Color c) { grid.color = c; }, GridAlpha, GridShow)
                .SetEase(Ease::Linear)
                .SetLink(&grid.gameObject()));
    } else {
        // Without a grid the interval keeps the sequence running, so that the mode switch below
        // still comes after a wait.
        sequence.AppendInterval(FadeLength + GridGrow + GridShow);
    }
    sequence.OnComplete([this] { RaiseModeSwitch(); });
    sequence.SetLink(&gameObject());
    modeSequence = sequence;
}

// Plays the entry backwards: the grid goes first, and the materials fade in again from 0.4 to 0.7.
void BuildModeManager::ShowExitBuildModeAni() {
    modeSequence.Kill(false);
    Sequence sequence = Tweens::Sequence();
    if (gridRender) {
        sequence.Insert(0, GridSize(*gridRender, {GridWidth, 0}, GridShrink));
    } else {
        // Stands in for the shrinking grid, so the steps placed at GridShrink keep their time.
        sequence.AppendInterval(GridShrink);
    }
    sequence.InsertCallback(GridShrink, [this] {
        SetHiddenLayerShown(true);
        RaiseModeSwitch();
        if (fakePimo) {
            fakePimo->SetShow(false);
        }
    });
    if (believerOutline) {
        sequence.Insert(GridShrink, FloatTo(*believerOutline, outlineColor, 1, FadeLength, Ease::OutQuad));
    }
    for (const auto& material : {pimoOultine, pimoOultine_Stand}) {
        if (material) {
            sequence.Insert(GridShrink, FloatTo(*material, outlineColor, 1, FadeLength, Ease::Linear));
        }
    }
    if (godLightEffectMat) {
        sequence.Insert(GridShrink, FloatTo(*godLightEffectMat, godLightEffect, 0, FadeLength, Ease::Linear));
    }
    if (defaultUIMat) {
        sequence.Insert(GridShrink, AlphaTo(*defaultUIMat, spriteColor, 1, FadeLength, Ease::OutQuad));
    }
    if (pimoSkillGroup) {
        sequence.Insert(GridShrink, WidgetTweens::Fade(*pimoSkillGroup, 1, FadeLength).SetEase(Ease::OutQuad));
    }
    if (spriteDefault) {
        sequence.Insert(GridShrink, AlphaTo(*spriteDefault, spriteColor, 1, FadeLength, Ease::OutQuad));
    }
    sequence.SetLink(&gameObject());
    modeSequence = sequence;
}

// The position is not used: the drag events that follow place the building through
// OnDrag_CallByUICell.
void BuildModeManager::CreateBuilding(Vector3, int buildingID) {
    SetIsBuildingSelect(true);
    Building* building = MakeBuilding();
    if (building == nullptr) {
        return;
    }
    // Set before OnSelect and before the first drag event, which moves whatever this refers to.
    NowSelectBuilding = building;
    building->SetUpSprite(buildingID);
    building->OnSelect();
    building->gameObject().name = std::to_string(buildingID);
    PlayClip(PopClip);
    PopOut(*building);
}

// Three sequences run side by side, each on a property of its own. The x scale goes 1, 0.5, 1 and
// the y scale 0.25, 1.5, 1 within 0.33 seconds; the rotation swings from 45 degrees over -10 to 0
// in 0.3.
void BuildModeManager::PopOut(Building& building) {
    Transform& t = building.transform();
    t.localScale = {1, 0.25f, 1};
    t.SetLocalEulerAngles({0, 0, 45});
    Tweens::Sequence().Append(Tweens::ScaleX(t, 0.5f, 0.21)).Append(Tweens::ScaleX(t, 1, 0.12));
    Tweens::Sequence()
        .Append(Tweens::LocalRotate(t, {0, 0, -10}, 0.2).SetEase(Ease::Linear))
        .Append(Tweens::LocalRotate(t, {0, 0, 0}, 0.1).SetEase(Ease::Linear));
    Tweens::Sequence()
        .Append(Tweens::ScaleY(t, 1.5f, 0.21).SetEase(Ease::Linear))
        .Append(Tweens::ScaleY(t, 1, 0.12).SetEase(Ease::Linear));
}

void BuildModeManager::OnDrag_CallByUICell(Vector3 dragPos) {
    Ref<const Camera> cam = homeManager ? homeManager->uiCam : nullptr;
    if (!NowSelectBuilding || cam == nullptr) {
        return;
    }
    // The pointer gives x and y on the screen; its z is replaced by DragDepth, the distance at
    // which the camera turns them into a world point.
    NowSelectBuilding->transform().SetPosition(cam->ScreenToWorldPoint({dragPos.x, dragPos.y, DragDepth}));
}

void BuildModeManager::EndDrag() {
    // The cast gives null for no selection and for an editable that is no Building, so only
    // buildings are counted as built and put in the scene.
    auto* building = dynamic_cast<Building*>(NowSelectBuilding.Get());
    if (building == nullptr) {
        return;
    }
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::BuildBuilding(building->BuildingID());
    }
    building->PutInScene();
}

void BuildModeManager::SetEditorUIMode(bool isCharacter) {
    if (Ref<BuildModeUI> ui = BuildModeUIManager()) {
        ui->SetEditUIMode(isCharacter);
    }
}

// The flag is not needed here, since the panel's mode was set when the object was selected. The
// panel takes x and y from the object and a fixed z of 0.05, and can be clicked again until
// OnBuildingMove locks it.
void BuildModeManager::OnEditableObjectStay(Vector3 buildingTopCenterPos, bool) {
    Ref<BuildModeUI> ui = BuildModeUIManager();
    if (ui == nullptr) {
        return;
    }
    ui->SetEditUIPos({buildingTopCenterPos.x, buildingTopCenterPos.y, 0.05f});
    ui->CheckAndSetEditUI();
    ui->SetEditUIInteractable(true);
}

// Locks the edit panel during a move; storing and finishing call it as well, to lock the panel
// once the selection ends.
void BuildModeManager::OnBuildingMove() {
    if (Ref<BuildModeUI> ui = BuildModeUIManager()) {
        ui->SetEditUIInteractable(false);
    }
}

// Does nothing without a player or when the index lies past its clips. The index must not be
// negative, as only the upper end is tested.
void BuildModeManager::PlayClip(int index) {
    if (simpleAudioPlayer && index < static_cast<int>(simpleAudioPlayer->clips.size())) {
        simpleAudioPlayer->PlayClips(index);
    }
}

void BuildModeManager::DestoryNowBuilding() {
    PlayClip(ButtonClip);
    SetIsBuildingSelect(false);
    OnBuildingMove();
    // For a selected character the selection has ended by now, but nothing is removed or saved.
    auto* building = dynamic_cast<Building*>(NowSelectBuilding.Get());
    if (building == nullptr) {
        return;
    }
    // The list, the id and the scene key are dealt with while the building still exists; Destroy
    // comes after them.
    std::erase_if(AllBuilding, [building](const Ref<Building>& b) { return b.Get() == building; });
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::DestoryBuilding(building->BuildingID());
        NewPlayerData::SceneObjectData().erase(building->onSceneKey());
    }
    Object::Destroy(&building->gameObject());
    NowSelectBuilding = {};
    OnBuildingDestory.Raise();
    // Saved last, so that the save already lacks the building and its placement.
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::SaveData();
    }
}

void BuildModeManager::MirrorNowBuild() {
    PlayClip(ButtonClip);
    if (NowSelectBuilding) {
        NowSelectBuilding->MirrorSprite();
    }
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::SaveData();
    }
}

void BuildModeManager::DoneNowBuilding() {
    PlayClip(ButtonClip);
    SetIsBuildingSelect(false);
    OnBuildingMove();
    // The reference stays set afterwards, so isBuildingSelect, not NowSelectBuilding, tells
    // whether something is being edited.
    if (NowSelectBuilding) {
        NowSelectBuilding->OnDone();
    }
}

// Goes by AllBuilding, so editables that are no buildings, such as characters, stay.
void BuildModeManager::ClearAllBuilding() {
    for (const auto& building : AllBuilding) {
        if (building) {
            Object::Destroy(&building->gameObject());
        }
    }
    AllBuilding.clear();
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::ClearAllBuilding();
        NewPlayerData::SaveData();
    }
}

void BuildModeManager::ChangeTemple() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    // Steps through the looks in a circle: after TempleLooks - 1 comes 0. The new offset is stored
    // before the temple and the chair are told to set their sprites.
    NewPlayerData::SetNowTempleOffset((NewPlayerData::NowTempleOffset() + 1) % TempleLooks);
    if (templeManager) {
        templeManager->SetTempleSprite();
    }
    if (godController) {
        godController->SetChairSprite();
    }
    NewPlayerData::SaveData();
}

// Moves a point outside the area to its nearest edge, on x and y only. With corners (-5, -3) and
// (5, 3) the point (7, -4, 2) becomes (5, -3, 2). Without an area or one of its corners the point
// comes back unchanged.
Vector3 BuildModeManager::CheckInBuildArea(Vector3 groundPos) const {
    if (!buildArea || !buildArea->min || !buildArea->max) {
        return groundPos;
    }
    const Vector3 min = buildArea->Min();
    const Vector3 max = buildArea->Max();
    Vector3 p = groundPos;
    if (p.x < min.x) {
        p.x = min.x;
    } else if (p.x > max.x) {
        p.x = max.x;
    }
    if (p.y > max.y) {
        p.y = max.y;
    } else if (p.y < min.y) {
        p.y = min.y;
    }
    return p;
}
