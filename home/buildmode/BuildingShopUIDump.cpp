/*
 * Publishes the building shop as a named section of the state dump: the capture function reads the
 * shop's ordered rows together with the player's level, new marks and counts on each run.
 */
#include "home/buildmode/BuildingShopUIDump.h"

#include "core/data/NewPlayerData.h"
#include "core/data/TableRows.h"
#include "home/buildmode/BuildingShopUI.h"
#include "platform/host/StateDump.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const BuildingShopUI& shop) {
    Json items = Json::array();
    for (const BuildingData* row : shop.SortByProgressBuildingData()) {
        // A special row is never locked; another with progress 5 is locked at level 4 and open at
        // level 5.
        items.push_back({{"id", row->ID()},
                         {"locked", !row->IsSpecial() && NewPlayerData::Level() < row->Progress()},
                         {"new", NewPlayerData::IsNewBuildingIDsContains(row->ID())},
                         {"owned", NewPlayerData::GetBuildingCount(row->ID())},
                         {"price", row->Price()}});
    }
    // A partly faded panel already counts as open.
    return Json{{"open", shop.canvasGroup && shop.canvasGroup->alpha > 0}, {"items", items}};
}
} // namespace

void BuildingShopUIDump::Add(const BuildingShopUI& shop) {
    StateDump::AddSection(Section, shop, Capture);
}

void BuildingShopUIDump::Remove() {
    StateDump::RemoveSection(Section);
}
