/*
 * Sets up a placed building's picture, collider and placement key, and keeps its record entry in
 * step with its transform. SetUpSprite has to run first, because the key, the half height and the
 * collider come from it. A drop goes through OnObjectStay, which settles the building on the
 * ground, records the position, turns the outline on and then saves. Edit mode switches the
 * outline and the collider together.
 */
#include "home/buildmode/Building.h"

#include "core/data/NewPlayerData.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Statics.h"
#include "platform/render/PolygonCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// The counter lives for the whole run; only a fresh world (a test, a new runner) starts it again.
StaticReset reset("Building", [] { Building::onSceneBuildingSerialNumber = 0; });
constexpr float PixelsPerUnit = 100;
} // namespace

void Building::SetUpSprite(int id) {
    // The serial goes up before it is copied, so the first building gets 1. With id 12 and serial
    // 3 the key is 12 + 3 x 10000 = 30012; ids must stay below 10000 or two keys could meet.
    onSceneBuildingSerialNumber += 1;
    buildingID = id;
    sid = onSceneBuildingSerialNumber;
    if (render) {
        render->sprite = Resources::Load<Sprite>(Format(SpritePath, id));
    }
    if (outlineRender) {
        outlineRender->sprite = Resources::Load<Sprite>(Format(OutlinePath, id));
    }
    // This comes after the picture is loaded, because HalfHeight reads the sprite and gives 0
    // without one.
    if (ground) {
        ground->localPosition = {0, -HalfHeight(), 0};
    }
    if (render) {
        auto& collider = render->gameObject().AddComponent<PolygonCollider2D>();
        // The rectangle is laid out around the pivot: bounds of 2 x 3 with a pivot of (0.5, 0.5)
        // run from (-1, -1.5) to (1, 1.5). Without a sprite a centred 1 x 1 box stands in.
        const Vector2 size = render->sprite ? render->sprite->bounds() : Vector2{1, 1};
        const Vector2 pivot = render->sprite ? render->sprite->pivot : Vector2{0.5f, 0.5f};
        const float left = -size.x * pivot.x;
        const float bottom = -size.y * pivot.y;
        collider.points = {
            {left, bottom}, {left + size.x, bottom}, {left + size.x, bottom + size.y}, {left, bottom + size.y}};
        // The collider stays off until PutInScene or edit mode turns it on.
        collider.SetEnabled(false);
        myCollider = &collider;
    }
}

float Building::HalfHeight() const {
    const float pixels = render && render->sprite ? render->sprite->size.y : 0;
    return pixels * 0.5f / PixelsPerUnit;
}

void Building::PutInScene() {
    transform().localPosition.z = 0;
    SetColliderEnabled(true);
    OnObjectStay();
}

void Building::OnObjectStay() {
    ChangeSortingLayerName(StandLayer);
    // The clamped point is where the foot belongs, so the centre goes half a height above it:
    // ground y 2 with a 300 pixel picture (half height 1.5) gives y 3.5.
    const Vector3 p = ClampedGround();
    transform().SetPosition({p.x, p.y + HalfHeight(), p.z});
    if (NewPlayerData::HasInstance()) {
        auto& placements = NewPlayerData::SceneObjectData();
        // A known building only has its position updated, which keeps the scale MirrorSprite
        // stored; a first drop makes the entry.
        if (EditableObjData* entry = placements.find(onSceneKey())) {
            entry->localPos = transform().localPosition;
        } else {
            placements.insert_or_assign(onSceneKey(), EditableObjData(transform().localPosition, {1, 1, 1}));
        }
    }
    OutlineSwitch(true);
    const Vector3 at = transform().position();
    RaiseStay({at.x, at.y + PanelGap + HalfHeight(), at.z});
    if (NewPlayerData::HasInstance()) {
        NewPlayerData::SaveData();
    }
}

void Building::OutlineSwitch(bool sw) {
    // The running fade is killed first; a fade-out still under way could otherwise disable the
    // outline just switched on.
    outlineTween.Kill(false);
    if (!outlineRender) {
        return;
    }
    SpriteRenderer& outline = *outlineRender;
    if (sw) {
        outline.SetEnabled(true);
    }
    outlineTween = Tweens::ToAlpha([&outline] { return outline.color; }, [&outline](Color c) { outline.color = c; },
                                   sw ? 1.0f : 0.0f, OutlineFade)
                       .SetEase(Ease::OutQuart)
                       .SetLink(&outline.gameObject())
                       .SetTarget(&outline);
    // The renderer is disabled only once the fade-out ends, or the outline would vanish at once.
    if (!sw) {
        outlineTween.OnComplete([&outline] { outline.SetEnabled(false); });
    }
}

void Building::ChangeOutlineColor(Color color) {
    if (!outlineRender) {
        return;
    }
    SpriteRenderer& outline = *outlineRender;
    outline.sortingOrder = color == SelectColor ? SelectedOutlineOrder : 0;
    Tweens::To([&outline] { return outline.color; }, [&outline](Color c) { outline.color = c; }, color, OutlineFade)
        .SetEase(Ease::OutQuart)
        .SetLink(&outline.gameObject());
}

void Building::ChangeSortingLayerName(const std::string& layerName) {
    if (render) {
        render->SetSortingLayerName(layerName);
    }
}

void Building::MirrorSprite() {
    // The base call comes first, so that the entry takes the scale as it stands afterwards.
    EditableObject::MirrorSprite();
    if (NewPlayerData::HasInstance()) {
        if (EditableObjData* entry = NewPlayerData::SceneObjectData().find(onSceneKey())) {
            entry->localScale = transform().localScale;
        }
    }
}

void Building::OnSwitchEditMode(bool sw) {
    OutlineSwitch(sw);
    SetColliderEnabled(sw);
}
