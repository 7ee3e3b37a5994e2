#include "home/buildmode/EditableObject.h"

#include "framework/Engine.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/temple/HomeManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"

using namespace platform;

bool EditableObject::IsBuildMode() const {
    Ref<const ::BuildModeManager> manager = Manager();
    return manager != nullptr && manager->IsBuildMode();
}

Ref<::BuildModeManager> EditableObject::Manager() const {
    return homeManager ? homeManager->buildModeManager : nullptr;
}

void EditableObject::Awake() {
    homeManager = Zentrok::Engine::GetService<HomeManager>();
}

void EditableObject::Start() {
    if (!homeManager) {
        homeManager = Zentrok::Engine::GetService<HomeManager>();
    }
    Subscribe();
}

void EditableObject::Subscribe() {
    Ref<::BuildModeManager> manager = Manager();
    if (subscribed || manager == nullptr) {
        return;
    }
    subscribed = true;
    selectConnection = manager->OnBuildingSelect.Subscribe([this] { OnOtherSelect(); });
    doneConnection = manager->OnBuildingDone.Subscribe([this] { OnOtherDone(); });
    switchConnection = manager->OnBuildModeSwitch.Subscribe([this](bool sw) { OnSwitchEditMode(sw); });
}

void EditableObject::OnDestroy() {
    selectConnection.Disconnect();
    doneConnection.Disconnect();
    switchConnection.Disconnect();
}

Vector3 EditableObject::WorldPoint(Vector2 screen, float depth) const {
    Ref<const Camera> cam = homeManager ? homeManager->uiCam : nullptr;
    if (cam == nullptr) {
        return {screen.x, screen.y, depth};
    }
    return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void EditableObject::OnPointerDown(PointerEventData& data) {
    if (!IsBuildMode()) {
        return;
    }
    if (!Manager()->IsBuildingSelect()) {
        OnSelect();
    }
    const Vector3 world = WorldPoint(data.position, 0);
    const Vector3 at = transform().position();
    pressOffset = {world.x - at.x, world.y - at.y};
}

void EditableObject::OnBeginDrag(PointerEventData&) {
    if (!IsBuildMode() || !isSelected) {
        return;
    }
    Manager()->OnBuildingMove();
    OutlineSwitch(false);
}

void EditableObject::OnDrag(PointerEventData& data) {
    if (!IsBuildMode() || !isSelected) {
        return;
    }
    ChangeSortingLayerName(MovingLayer);
    const Vector3 world = WorldPoint(data.position, 1);
    transform().SetPosition({world.x - pressOffset.x, world.y - pressOffset.y, world.z});
}

void EditableObject::OnEndDrag(PointerEventData&) {}

void EditableObject::OnPointerUp(PointerEventData&) {
    if (!IsBuildMode() || !isSelected) {
        return;
    }
    OnObjectStay();
}

void EditableObject::OnSelect() {
    ChangeOutlineColor(SelectColor);
    isSelected = true;
    if (Ref<::BuildModeManager> manager = Manager()) {
        manager->SetEditorUIMode(isCharacter());
        manager->SetIsBuildingSelect(true);
        manager->NowSelectBuilding = this;
    }
}

void EditableObject::OnDone() {
    ChangeOutlineColor(EditColor);
    isSelected = false;
}

void EditableObject::OnOtherSelect() {
    Ref<const ::BuildModeManager> manager = Manager();
    if (manager != nullptr && manager->NowSelectBuilding.Get() == this) {
        return;
    }
    SetColliderEnabled(false);
    OutlineSwitch(false);
}

void EditableObject::OnOtherDone() {
    OutlineSwitch(true);
    SetColliderEnabled(true);
}

void EditableObject::MirrorSprite() {
    transform().localScale.x = -transform().localScale.x;
}

void EditableObject::SetColliderEnabled(bool on) {
    if (myCollider) {
        myCollider->SetEnabled(on);
    }
}

Vector3 EditableObject::ClampedGround() const {
    const Vector3 foot = ground ? ground->position() : transform().position();
    Ref<const ::BuildModeManager> manager = Manager();
    return manager != nullptr ? manager->CheckInBuildArea(foot) : foot;
}
