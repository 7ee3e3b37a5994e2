/*
 * Turns the live build-mode state into a JSON object for the state dump. Add hands the dump the
 * manager together with Capture, which reads the state when called, and Remove drops the section
 * again under the same name.
 */
#include "home/buildmode/BuildModeManagerDump.h"

#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/Building.h"
#include "home/buildmode/EditableObject.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const BuildModeManager& buildMode) {
    Json out;
    out["on"] = buildMode.IsBuildMode();
    out["selected"] = nullptr;
    // NowSelectBuilding can still hold the last edited object after editing has ended, so the flag
    // decides whether there is a selection; without one the null set above stays.
    if (buildMode.IsBuildingSelect() && buildMode.NowSelectBuilding) {
        const EditableObject& selected = *buildMode.NowSelectBuilding;
        const auto* building = dynamic_cast<const Building*>(&selected);
        out["selected"] = building != nullptr ? Json(building->onSceneKey()) : Json(selected.gameObject().name);
    }
    Json placed = Json::array();
    for (const auto& building : buildMode.AllBuilding) {
        // Empty references and buildings already being destroyed are left out, so this array can
        // be shorter than AllBuilding.
        if (building && !building->gameObject().Destroying()) {
            placed.push_back({{"key", building->onSceneKey()},
                              {"id", building->BuildingID()},
                              {"position", StateDump::Point(building->transform().localPosition)},
                              {"mirrored", building->transform().localScale.x < 0}});
        }
    }
    out["placed"] = placed;
    return out;
}
} // namespace

void BuildModeManagerDump::Add(const BuildModeManager& buildMode) {
    StateDump::AddSection(Section, buildMode, Capture);
}

void BuildModeManagerDump::Remove() {
    StateDump::RemoveSection(Section);
}
