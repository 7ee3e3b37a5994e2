#pragma once
// EditableCharacter_Pimo: a still picture of the bunny that stands in for it during build mode. Its
// drop moves the bunny's stand and its mirror turns the bunny; the facing is carried by the sprite
// chosen, never by the scale.

#include "core/data/PimoPosAndDir.h"
#include "home/buildmode/EditableObject.h"

#include <memory>
#include <vector>

namespace platform {
class Sprite;
class SpriteRenderer;
} // namespace platform
class PimoBehaviour;

class EditableCharacter_Pimo final : public EditableObject {
public:
    static constexpr const char* ClassName = "EditableCharacter_Pimo";
    static constexpr const char* OutlineColor = "_Outline_Color_1";
    static constexpr const char* SpriteFade = "_SpriteFade";
    static constexpr const char* ShadowColor = "_Color";
    static constexpr double OutlineFade = 0.2;
    static constexpr double ShowFade = 0.3;
    static constexpr float PanelGap = 0.3f;

    platform::Ref<platform::SpriteRenderer> render;
    platform::Ref<platform::SpriteRenderer> shadow;
    platform::Ref<PimoBehaviour> pimo;
    // One per bunny cloth facing left, then as many facing right.
    std::vector<std::shared_ptr<platform::Sprite>> standSprite;
    Dir nowDir = Dir::left;

    bool isCharacter() const override { return true; }
    // The base step, the cloth, the saved stand and facing.
    void Start() override;
    void SetUpCloth();
    void SetShow(bool show);
    void OnObjectStay() override;
    void OutlineSwitch(bool sw) override;
    void ChangeOutlineColor(platform::Color color) override;
    void ChangeSortingLayerName(const std::string& layerName) override;
    void OnSwitchEditMode(bool sw) override;
    void MirrorSprite() override;

private:
    float ColliderHeight() const;
};
