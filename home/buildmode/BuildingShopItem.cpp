/*
 * Chooses which of three faces a shop slot shows and runs its slide-in and its uncovering. SetUp
 * decides the face from the row, the player's level and the list of new buildings. SetStartPos and
 * ShowEnterAni work as a pair, the first hiding the slot below and the second sliding it up. A tap
 * on the cover removes the building from the new list, tells the listeners and swaps the faces
 * behind a white flash.
 */
#include "home/buildmode/BuildingShopItem.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableRows.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "home/buildmode/BuildingShopItem_Lock.h"
#include "home/buildmode/BuildingShopItem_New.h"
#include "home/buildmode/BuildingShopItem_Normal.h"
#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {
void Show(const Component* face, bool shown) {
    if (face != nullptr) {
        face->gameObject().SetActive(shown);
    }
}
} // namespace

void BuildingShopItem::Awake() {
    if (newItem) {
        if (auto* cover = newItem->gameObject().GetComponent<Graphic>()) {
            Zentrok::UISensorClick::Setup(
                *cover, [this](Zentrok::UISensorClick&) { OnClickNewItem(); }, 0);
        }
    }
}

const StaticReset BuildingShopItem::eventsReset{"BuildingShopItem", [] { onUncovered.Clear(); }};

void BuildingShopItem::OnDisable() {
    tween.Kill(false);
}

void BuildingShopItem::SetUp(int index, const std::vector<const BuildingData*>& rows) {
    // All faces go off first, since the slot may still show the one from an earlier SetUp.
    Show(lockItem.Get(), false);
    Show(newItem.Get(), false);
    Show(normalItem.Get(), false);
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        // The id -1 makes OnClickNewItem ignore an empty slot.
        buildingID = -1;
        return;
    }
    const BuildingData& row = *rows[static_cast<std::size_t>(index)];
    buildingID = row.ID();
    // A building of progress 7 is locked at level 6 and open at level 7; its lock text gets
    // chapter 6 / 5 + 1 = 2 and section 6 % 5 + 1 = 2.
    if (!row.IsSpecial() && NewPlayerData::Level() < row.Progress()) {
        if (lockItem) {
            lockItem->SetDescription(
                Format(StringTable::GetString(LockText), UnlockChapter(row.Progress()), UnlockSection(row.Progress())));
        }
        Show(lockItem.Get(), true);
        return;
    }
    // The normal face is filled even under the cover, so uncovering only has to switch the faces.
    if (normalItem) {
        normalItem->SetUp(row);
    }
    if (NewPlayerData::IsNewBuildingIDsContains(buildingID)) {
        Show(newItem.Get(), true);
    } else {
        Show(normalItem.Get(), true);
    }
}

void BuildingShopItem::SetStartPos() {
    if (auto* rect = gameObject().transformAs<RectTransform>()) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, startY});
    }
    gameObject().SetActive(false);
}

void BuildingShopItem::ShowEnterAni() {
    gameObject().SetActive(true);
    if (auto* rect = gameObject().transformAs<RectTransform>()) {
        // An earlier slide is stopped so that two tweens don't move the same position.
        tween.Kill(false);
        tween = WidgetTweens::AnchorPosY(*rect, endY, EnterLength).SetEase(Ease::OutQuart);
    }
}

void BuildingShopItem::OnClickNewItem() {
    // The id leaves the new list on the first tap, so a second tap during the flash does nothing.
    if (buildingID < 0 || !NewPlayerData::IsNewBuildingIDsContains(buildingID)) {
        return;
    }
    if (simpleAudioPlayer && !simpleAudioPlayer->clips.empty()) {
        simpleAudioPlayer->PlayClips(UncoverClip);
    }
    // The shop hears the count reach nought and takes the new mark off its button.
    NewPlayerData::RemoveNewBuildingIDsItem(buildingID);
    onUncovered.Raise(*this);
    if (white) {
        // The Ref is tested when the fade ends, because the item may be gone by then.
        Ref<BuildingShopItem> self = this;
        WidgetTweens::Fade(*white, 1, FlashLength).SetEase(Ease::Linear).OnComplete([self] {
            if (self) {
                Show(self->newItem.Get(), false);
                Show(self->normalItem.Get(), true);
            }
        });
        // The fade back waits 0.15 s, so the faces change while the white is full, and the flash
        // takes 0.3 s in all.
        WidgetTweens::Fade(*white, 0, FlashLength).SetEase(Ease::Linear).SetDelay(FlashLength);
    } else {
        Show(newItem.Get(), false);
        Show(normalItem.Get(), true);
    }
}
