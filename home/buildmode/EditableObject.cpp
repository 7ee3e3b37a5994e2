/*
 * Handles press, drag and release for movable objects and reports the results through static
 * events. The press, drag and release steps first check that the owner is in build mode, and those
 * after the press also need isSelected. The press stores the grab offset that the drag relies on,
 * and the release hands over to the subclass through OnObjectStay, which can use ClampedGround and
 * RaiseStay to finish the drop.
 */
#include "home/buildmode/EditableObject.h"

#include "framework/services/Engine.h"
#include "home/temple/HomeManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"

using namespace platform;

const StaticReset EditableObject::eventsReset{"EditableObject", [] {
                                                  onReady.Clear();
                                                  onSelected.Clear();
                                                  onMoveBegun.Clear();
                                                  onStay.Clear();
                                              }};

bool EditableObject::IsBuildMode() const {
    const EditableObjectOwner* mode = Owner();
    return mode != nullptr && mode->IsBuildMode();
}

const EditableObjectOwner* EditableObject::Owner() const {
    // The raw pointer is handed out only while the owner's component lives; after that, callers
    // see no owner and build mode reads as off.
    return ownerLifetime ? owner : nullptr;
}

void EditableObject::SetOwner(const EditableObjectOwner& newOwner, const Component& lifetime) {
    owner = &newOwner;
    ownerLifetime = &lifetime;
}

void EditableObject::Awake() {
    homeManager = Zentrok::Engine::GetService<HomeManager>();
}

void EditableObject::Start() {
    if (!homeManager) {
        homeManager = Zentrok::Engine::GetService<HomeManager>();
    }
    onReady.Raise(*this);
}

void EditableObject::RaiseStay(Vector3 panelPos) {
    if (HasOwner()) {
        onStay.Raise(panelPos, isCharacter());
    }
}

Vector3 EditableObject::WorldPoint(Vector2 screen, float depth) const {
    Ref<const Camera> cam = homeManager ? homeManager->uiCam : nullptr;
    // Without a hub or camera, the screen point passes through unconverted.
    if (cam == nullptr) {
        return {screen.x, screen.y, depth};
    }
    return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void EditableObject::OnPointerDown(PointerEventData& data) {
    if (!IsBuildMode()) {
        return;
    }
    // Owner() is not null here, because IsBuildMode has just returned true. While something is
    // already selected, the press selects nothing but still renews the offset.
    if (!Owner()->IsBuildingSelect()) {
        OnSelect();
    }
    const Vector3 world = WorldPoint(data.position, 0);
    const Vector3 at = transform().position();
    // Keeps the grabbed point under the pointer: pressing at (5, 3) on an object at (4, 1) stores
    // (1, 2), so a drag to (7, 6) puts it at (6, 4).
    pressOffset = {world.x - at.x, world.y - at.y};
}

void EditableObject::OnBeginDrag(PointerEventData&) {
    if (!IsBuildMode() || !isSelected) {
        return;
    }
    onMoveBegun.Raise();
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
    // A press and release without a drag also ends here, so a plain click settles the object too.
    OnObjectStay();
}

void EditableObject::OnSelect() {
    ChangeOutlineColor(SelectColor);
    // Set before the event, so listeners already find the object selected.
    isSelected = true;
    if (HasOwner()) {
        onSelected.Raise(*this);
    }
}

void EditableObject::OnDone() {
    ChangeOutlineColor(EditColor);
    isSelected = false;
}

void EditableObject::OnOtherSelect() {
    // With its collider off, this object cannot take presses while another is being edited;
    // OnOtherDone turns it on again.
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
    // An object without a foot marker is clamped by its own position, and without an owner the
    // point is returned unclamped.
    const Vector3 foot = ground ? ground->position() : transform().position();
    const EditableObjectOwner* mode = Owner();
    return mode != nullptr ? mode->CheckInBuildArea(foot) : foot;
}
