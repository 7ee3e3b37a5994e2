/*
 * Drives one recycled cell of the build bar and decides what a drag on it means. OnPointerDown
 * stores the press point, OnBeginDrag uses it to choose between pulling a building out and
 * scrolling, and OnDrag and OnEndDrag follow that choice through isBuildMode, which here covers
 * just this cell's drag. A pull is reported through static events shared by the cells, while a
 * scroll is passed on to the surrounding ScrollRect.
 */
#include "home/buildmode/BuildModeUICell.h"

#include "core/data/NewPlayerData.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "platform/core/Format.h"
#include "platform/core/Statics.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

using namespace platform;

const StaticReset BuildModeUICell::eventsReset{"BuildModeUICell", [] {
                                                   onPullBuilding.Clear();
                                                   onDragBuilding.Clear();
                                                   onDropBuilding.Clear();
                                               }};

// Compares the upward share of the movement with the limit. A move of (30, 40) has length 50 and
// gives 0.8, which pulls; (40, 30) gives 0.6, which scrolls.
bool BuildModeUICell::PointsUp(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // No movement has no direction: it never pulls a building out.
    return length > 0 && d.y / length >= PullLimit;
}

void BuildModeUICell::Start() {
    // The generic parameter pack lets one lambda serve three events whatever arguments they carry.
    // The connections are kept as members, so the subscriptions end with the cell.
    const auto refresh = [self = Ref<BuildModeUICell>(this)](auto...) {
        if (self) {
            self->UpdateInfo();
        }
    };
    destroyConnection = NewPlayerData::OnDestoryBuilding.Subscribe(refresh);
    buyConnection = NewPlayerData::OnBuyBuilding.Subscribe(refresh);
    clearConnection = NewPlayerData::OnClearAllBuilding.Subscribe(refresh);
}

// The index is a place in the sorted list, not a building id. A recycled cell gets a new kind
// here, so count, icon and effect are all renewed.
void BuildModeUICell::onUpdateItem(int i) {
    buildingID = NewPlayerData::GetSortedBuildingID(i);
    UpdateInfo();
    if (buildingIcon) {
        buildingIcon->sprite = Resources::Load<Sprite>(Format(IconPath, buildingID));
    }
    BuildModeEffectIcon::ShowBuildingEffect(buildingID, effectIcon.Get(), signed_.Get(), num.Get());
}

void BuildModeUICell::UpdateInfo() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    const int n = NewPlayerData::GetCanBuildCount(buildingID);
    if (amount) {
        amount->text = std::to_string(n);
    }
    // A kind with none left to place stays visible at half opacity; OnBeginDrag refuses to pull
    // it.
    if (buildingIcon) {
        buildingIcon->color = n != 0 ? Color::white() : Color{1, 1, 1, 0.5f};
    }
    if (effectGroup) {
        effectGroup->alpha = n != 0 ? 1.0f : 0.5f;
    }
}

void BuildModeUICell::OnPointerDown(PointerEventData& data) {
    downPos = data.position;
}

ScrollRect* BuildModeUICell::Bar() const {
    return gameObject().GetComponentInParent<ScrollRect>();
}

void BuildModeUICell::SetScrolling(bool on) {
    if (ScrollRect* scroll = Bar()) {
        scroll->horizontal = on;
    }
}

void BuildModeUICell::OnBeginDrag(PointerEventData& data) {
    ScrollRect* scroll = Bar();
    // A pull needs a listener, an upward direction and at least one building left; if one of these
    // fails, the drag scrolls the bar.
    if (onPullBuilding.HasSubscribers() && PointsUp(downPos, data.position) &&
        NewPlayerData::GetCanBuildCount(buildingID) > 0) {
        SetScrolling(false);
        isBuildMode = true;
        onPullBuilding.Raise({data.position.x, data.position.y, 0}, buildingID);
        return;
    }
    SetScrolling(true);
    isBuildMode = false;
    if (scroll != nullptr) {
        // The cell receives the drag events itself, so the ScrollRect has to be given the begin,
        // move and end calls to scroll at all.
        scroll->OnBeginDrag(data);
    }
}

void BuildModeUICell::OnDrag(PointerEventData& data) {
    if (isBuildMode) {
        onDragBuilding.Raise({data.position.x, data.position.y, 0});
        return;
    }
    if (ScrollRect* scroll = Bar()) {
        scroll->OnDrag(data);
    }
}

void BuildModeUICell::OnEndDrag(PointerEventData& data) {
    if (!isBuildMode) {
        if (ScrollRect* scroll = Bar()) {
            scroll->OnEndDrag(data);
        }
        return;
    }
    onDropBuilding.Raise();
    // The count is read again only after the drop has been raised, so it includes what the
    // listeners did.
    UpdateInfo();
    isBuildMode = false;
    // The bar scrolls again: left off, its list would lay its cells out as a column at the next refill.
    SetScrolling(true);
}
