/*
 * Supplies the book's part of the state dump by reading the live widgets at the moment a dump is
 * taken. Add remembers one book in a file-level reference and registers a callback; the callback
 * runs Capture on that book, which walks groups and items and turns them into JSON. Remove undoes
 * both steps.
 */
#include "home/ui/BookDump.h"

#include "core/data/NewPlayerData.h"
#include "home/ui/BelieverDetailUI.h"
#include "home/ui/BelieverUI.h"
#include "home/ui/BelieverUIItem.h"
#include "home/ui/BelieverUIItemGroup.h"
#include "platform/core/Statics.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Ref<BelieverUI> shown;
StaticReset reset("BookDump", [] { shown = {}; });

// An item without an icon or sprite gets a null picture, and one without a name label an empty
// name, so the keys stay the same either way.
Json Entry(const BelieverUIItem& item) {
    const Image* icon = item.believerIcon.Get();
    return Json{{"key", item.Key()},
                {"name", item.believerName ? item.believerName->text : std::string()},
                {"picture", icon != nullptr && icon->sprite ? Json(icon->sprite->name) : Json()},
                {"new", item.newObj && item.newObj->activeSelf()},
                {"tappable", icon != nullptr && icon->raycastTarget}};
}
} // namespace

void BookDump::Add(BelieverUI& book) {
    shown = &book;
    StateDump::AddSection(Section, [] { return shown ? Capture(*shown) : Json(); });
}

void BookDump::Remove(const BelieverUI& book) {
    // A book that is no longer the remembered one must not take down its successor's section,
    // hence the comparison; an empty reference is cleaned up whoever calls.
    if (shown.Get() == &book || !shown) {
        shown = {};
        if (StateDump::HasSection(Section)) {
            StateDump::RemoveSection(Section);
        }
    }
}

Json BookDump::Capture(const BelieverUI& book) {
    Json entries = Json::array();
    for (const auto& group : book.believerItemGroup) {
        if (!group) {
            continue;
        }
        for (const auto& item : group->believerItems) {
            if (item && item->believerIllusData) {
                entries.push_back(Entry(*item));
            }
        }
    }
    const BelieverDetailUI* detail = book.detailUI.Get();
    return Json{{"open", book.IsShown()},
                {"unlocked", NewPlayerData::OpenedBeliever()},
                {"newKinds", NewPlayerData::HasInstance() ? NewPlayerData::GetNewBelieverCount() : 0},
                {"entries", entries},
                {"detail", detail != nullptr && detail->IsShown() ? Json(detail->Key()) : Json()}};
}
