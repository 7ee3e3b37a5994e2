/*
 * Reports a running dressing room as JSON. Add remembers the panel and the creator in two
 * file-wide refs, and the section's callback reads them anew at each capture. Capture joins the
 * room's record with the panel's list position, and Items adds what each cloth item in the scene
 * shows. Remove clears both refs before it drops the section.
 */
#include "home/ui/DressingStateDump.h"

#include "core/data/NewPlayerData.h"
#include "home/ui/ClothItem.h"
#include "home/ui/ClothItemCreator.h"
#include "home/ui/ClothRoom.h"
#include "home/ui/DressingPanelBase.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PagedList.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Ref<DressingPanelBase> shownPanel;
Ref<ClothItemCreator> shownCreator;
// File-wide refs would otherwise carry over from one run to the next, so they are registered for
// the statics reset.
StaticReset reset("DressingStateDump", [] {
    shownPanel = {};
    shownCreator = {};
});

Json Items(const ClothItemCreator& creator) {
    Json items = Json::array();
    if (!creator.itemParent) {
        return items;
    }
    for (const auto& child : creator.itemParent->Children()) {
        const auto* item = child->GetComponent<ClothItem>();
        // An item marked for destruction can still be among the children, so it is skipped along
        // with children that are no cloth items.
        if (item == nullptr || child->Destroying()) {
            continue;
        }
        Json entry{{"id", item->clothData.ID()}, {"type", item->clothData.Type()}, {"state", item->StateName()}};
        // The type decides the extra field: a coin cloth gets a price, an advert cloth the adverts
        // left, and other types neither.
        if (item->clothData.Type() == ClothData::BoughtWithCoins) {
            entry["price"] = item->clothData.Value();
        } else if (item->clothData.Type() == ClothData::UnlockedByAdverts) {
            entry["advertsLeft"] = item->AdvertsLeft();
        }
        items.push_back(entry);
    }
    return items;
}
} // namespace

void DressingStateDump::Add(DressingPanelBase& panel, ClothItemCreator& creator) {
    shownPanel = &panel;
    shownCreator = &creator;
    // The callback captures nothing and tests both refs, so a capture after either object has gone
    // gives a null value.
    StateDump::AddSection(Section,
                          [] { return shownPanel && shownCreator ? Capture(*shownPanel, *shownCreator) : Json(); });
}

void DressingStateDump::Remove() {
    shownPanel = {};
    shownCreator = {};
    // Remove can run without an earlier Add, since the scene manager calls it on destroy even when
    // it had no creator or panel to add.
    if (StateDump::HasSection(Section)) {
        StateDump::RemoveSection(Section);
    }
}

Json DressingStateDump::Capture(const DressingPanelBase& panel, const ClothItemCreator& creator) {
    const ClothRoom& room = panel.Room();
    Json owned = Json::array();
    for (const ClothData& row : creator.clothes) {
        if (room.Owned(row)) {
            owned.push_back(row.ID());
        }
    }
    Json watched = Json::object();
    for (const auto& [id, count] : room.watchADTimes()) {
        watched[id] = count;
    }
    return Json{{"room", room.name},
                {"page", panel.scrollSnap ? panel.scrollSnap->currentPage() : 0},
                {"pages", panel.scrollSnap ? panel.scrollSnap->pageCount() : 0},
                {"worn", room.nowCloth()},
                {"owned", owned},
                {"bonus", NewPlayerData::CoinBubbleMoney()},
                {"items", Items(creator)},
                {"advertsWatched", watched},
                {"leaving", panel.IsLeaving()}};
}
