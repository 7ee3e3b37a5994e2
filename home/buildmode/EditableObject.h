#pragma once
// EditableObject: anything the player moves in build mode (placed buildings, the cat, the bunny's
// double). A press selects it, a drag moves it, the release drops it: the foot marker is pulled into
// the build area and the placement is written at once. Outside build mode every handler does nothing.

#include "platform/core/Event.h"       // the build mode's events
#include "platform/core/Math.h"        // Color, Vector2
#include "platform/scene/Component.h"  // EditableObject is a component
#include "platform/scene/Ref.h"        // scene references
#include "platform/ui/EventHandlers.h" // pointer events

#include <string> // sorting layer names

namespace platform {
class Collider2D;
class Transform;
} // namespace platform
class HomeManager;
class BuildModeManager;

class EditableObject : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
public:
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
    // Looks again for one built with the scene, woken before the hub, then follows the selection and
    // the mode switch.
    void Start() override;
    virtual void OnSwitchEditMode(bool sw) = 0;
    // The drop.
    virtual void OnObjectStay() = 0;
    virtual void OutlineSwitch(bool sw) = 0;
    virtual void ChangeOutlineColor(platform::Color color) = 0;
    virtual void ChangeSortingLayerName(const std::string& layerName) = 0;
    // Negates the local scale x.
    virtual void MirrorSprite();
    void OnDestroy() override;

    void OnSelect();
    void OnDone();
    void OnOtherSelect();
    void OnOtherDone();

protected:
    platform::Ref<::BuildModeManager> Manager() const;
    // The screen point as a world point of the hub's camera at a depth.
    platform::Vector3 WorldPoint(platform::Vector2 screen, float depth) const;
    void SetColliderEnabled(bool on);
    // The foot marker's world position clamped into the build area.
    platform::Vector3 ClampedGround() const;

private:
    void Subscribe();

    platform::ScopedConnection selectConnection;
    platform::ScopedConnection doneConnection;
    platform::ScopedConnection switchConnection;
    bool subscribed = false;
};
