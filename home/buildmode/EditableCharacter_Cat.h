#pragma once
// EditableCharacter_Cat: the cat in build mode. Its press outside build mode opens the dressing room,
// so build mode only recolours its outline and leaves its collider alone.

#include "home/buildmode/EditableObject.h"

#include <vector>

namespace platform {
class SortingGroup;
class SpriteRenderer;
class BoxCollider2D;
} // namespace platform

class EditableCharacter_Cat final : public EditableObject {
public:
    static constexpr const char* ClassName = "EditableCharacter_Cat";
    static constexpr const char* matColor = "_Color";
    static constexpr double OutlineFade = 0.2;
    static constexpr float PanelGap = 0.3f;

    platform::Ref<platform::SortingGroup> sortingGroup;
    std::vector<platform::Ref<platform::SpriteRenderer>> outlines;
    // The cat was dropped.
    platform::Event<> OnCatStay;

    bool isCharacter() const override { return true; }
    void OnObjectStay() override;
    void OutlineSwitch(bool sw) override;
    void ChangeOutlineColor(platform::Color color) override;
    void ChangeSortingLayerName(const std::string& layerName) override;
    void OnSwitchEditMode(bool sw) override;
    // Also writes the cat's placement into the record, so the save that follows a mirror keeps it.
    void MirrorSprite() override;

private:
    float ColliderHeight() const;
};
