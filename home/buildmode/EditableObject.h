#pragma once
// EditableObject: anything the player moves in build mode (placed buildings, the cat, the bunny's
// double). A press selects it, a drag moves it, the release drops it: the foot marker is pulled into
// the build area and the placement is written at once. Outside build mode every handler does nothing.
//
// It never calls its build mode: it raises the events below, which the build mode manager listens to,
// and asks its owner (handed down by the manager) only for the mode's state. The manager calls down
// into it (OnOtherSelect, OnOtherDone, OnSwitchEditMode).

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

#include <string>

namespace platform {
class Collider2D;
class Transform;
} // namespace platform
class HomeManager;
class EditableObject;

// What an editable object asks of the build mode that took it in.
class EditableObjectOwner {
public:
    virtual bool IsBuildMode() const = 0;
    virtual bool IsBuildingSelect() const = 0;
    // The foot position pulled into the build area.
    virtual platform::Vector3 CheckInBuildArea(platform::Vector3 groundPos) const = 0;

protected:
    ~EditableObjectOwner() = default;
};

class EditableObject : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
    // Raised by editable objects only; the build mode listens through the views below.
    static inline platform::Event<EditableObject&> onReady;
    static inline platform::Event<EditableObject&> onSelected;
    static inline platform::Event<> onMoveBegun;
    static inline platform::Event<platform::Vector3, bool> onStay;
    static const platform::StaticReset eventsReset;

public:
    // The object started: a build mode takes it in (a building it made already asks it for the mode).
    static inline const platform::EventView<EditableObject&> OnReady{onReady};
    // The player selected the object.
    static inline const platform::EventView<EditableObject&> OnSelected{onSelected};
    // The selected object began to move.
    static inline const platform::EventView<> OnMoveBegun{onMoveBegun};
    // The object was dropped: the point over its top centre for the edit panel, and whether it is a character.
    static inline const platform::EventView<platform::Vector3, bool> OnStay{onStay};

    static constexpr platform::Color SelectColor{1, 0, 0, 1};
    static constexpr platform::Color EditColor{0, 1, 0, 1};
    static constexpr platform::Color NormalColor{1, 1, 1, 1};
    static constexpr const char* MovingLayer = "UI";
    static constexpr const char* StandLayer = "Character";

    platform::Ref<HomeManager> homeManager;
    bool isSelected = false;
    platform::Ref<platform::Collider2D> myCollider;
    platform::Vector2 pressOffset;
    // The foot marker: the drop rule works on its world position.
    platform::Ref<platform::Transform> ground;

    bool IsBuildMode() const;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;
    virtual bool isCharacter() const = 0;
    // Looks the hub up in the service registry (a building made in build mode has one by now).
    void Awake() override;
    // Looks again for one built with the scene, woken before the hub, then raises OnReady.
    void Start() override;
    virtual void OnSwitchEditMode(bool sw) = 0;
    // The drop.
    virtual void OnObjectStay() = 0;
    virtual void OutlineSwitch(bool sw) = 0;
    virtual void ChangeOutlineColor(platform::Color color) = 0;
    virtual void ChangeSortingLayerName(const std::string& layerName) = 0;
    // Negates the local scale x.
    virtual void MirrorSprite();

    // The build mode taking the object in; `lifetime` is the owner's component, so a gone owner is never asked.
    void SetOwner(const EditableObjectOwner& owner, const platform::Component& lifetime);
    bool HasOwner() const { return Owner() != nullptr; }

    void OnSelect();
    void OnDone();
    void OnOtherSelect();
    void OnOtherDone();

protected:
    const EditableObjectOwner* Owner() const;
    // Tells the build mode the object was dropped, with the point for its edit panel.
    void RaiseStay(platform::Vector3 panelPos);
    // The screen point as a world point of the hub's camera at a depth.
    platform::Vector3 WorldPoint(platform::Vector2 screen, float depth) const;
    void SetColliderEnabled(bool on);
    // The foot marker's world position clamped into the build area.
    platform::Vector3 ClampedGround() const;

private:
    const EditableObjectOwner* owner = nullptr;
    platform::Ref<const platform::Component> ownerLifetime;
};
