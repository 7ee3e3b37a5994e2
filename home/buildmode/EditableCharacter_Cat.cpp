/*
 * Gives the cat its own outline, sorting layer and drop on top of the select and drag steps of
 * EditableObject, which calls the overrides here. A drop puts the cat inside the build area and
 * reports where the edit panel goes, while a mirror also updates the player's record.
 */
#include "home/buildmode/EditableCharacter_Cat.h"

#include "core/data/NewPlayerData.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Both lambdas hold a reference to the material, so the tween is linked to the outline's object.
void TweenOutline(SpriteRenderer& outline, Color end, double duration) {
    Material& material = outline.material();
    Tweens::To([&material] { return material.GetColor(EditableCharacter_Cat::matColor); },
               [&material](Color c) { material.SetColor(EditableCharacter_Cat::matColor, c); }, end, duration)
        .SetEase(Ease::OutQuart)
        .SetLink(&outline.gameObject());
}
} // namespace

float EditableCharacter_Cat::ColliderHeight() const {
    const auto* box = dynamic_cast<const BoxCollider2D*>(myCollider.Get());
    return box != nullptr ? box->size.y : 0;
}

void EditableCharacter_Cat::OnObjectStay() {
    ChangeSortingLayerName(StandLayer);
    const Vector3 p = ClampedGround();
    transform().SetPosition(p);
    OutlineSwitch(true);
    // The panel point lies half the collider height plus the gap above the foot: with p.y at 1 and
    // a box 2 high, it is 1 + 0.3 + 1 = 2.3.
    RaiseStay({p.x, p.y + PanelGap + ColliderHeight() * 0.5f, p.z});
    if (OnCatStay.HasSubscribers()) {
        OnCatStay.Raise();
    }
}

void EditableCharacter_Cat::OutlineSwitch(bool sw) {
    for (const auto& outline : outlines) {
        if (outline) {
            Color end = outline->material().GetColor(matColor);
            // Only the alpha changes; red, green and blue stay as the material has them at this
            // moment.
            end.a = sw ? 1.0f : 0.0f;
            TweenOutline(*outline, end, OutlineFade);
        }
    }
}

void EditableCharacter_Cat::ChangeOutlineColor(Color color) {
    for (const auto& outline : outlines) {
        if (outline) {
            TweenOutline(*outline, color, OutlineFade);
        }
    }
}

void EditableCharacter_Cat::ChangeSortingLayerName(const std::string& layerName) {
    if (sortingGroup) {
        sortingGroup->SetSortingLayerName(layerName);
    }
}

void EditableCharacter_Cat::OnSwitchEditMode(bool sw) {
    ChangeOutlineColor(sw ? EditColor : NormalColor);
}

void EditableCharacter_Cat::MirrorSprite() {
    // The base flips the scale first, so the record gets the new facing: a scale x of 1 is stored
    // as -1.
    EditableObject::MirrorSprite();
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::Instance().saved.CatEditableObjData =
            EditableObjData(transform().localPosition, transform().localScale);
    }
}
