/*
 * Builds one JSON object from the HUD's public fields for the state dump and changes nothing on
 * the HUD. Add hands the dump both the HUD and the capture function, and Remove takes the section
 * away by the same name.
 */
#include "home/ui/HomeUIManagerDump.h"

#include "home/buildmode/BuildModeManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const HomeUIManager& hud) {
    const BuildModeManager* buildMode = hud.homeManager ? hud.homeManager->buildModeManager.Get() : nullptr;
    Json marks = Json::array();
    for (const auto& mark : hud.exclamationMarks) {
        // An empty slot gives false rather than being skipped, so positions here match those in
        // exclamationMarks.
        marks.push_back(mark && mark->activeSelf());
    }
    // "shown" asks for alpha above 0, so a fade halfway down at 0.5 still counts.
    return Json{
        {"money", hud.moneyText ? hud.moneyText->text : std::string()},
        {"bottomBarOpen", hud.isBottomBarOpen},
        {"todoList", hud.isOpenTargetTodoList},
        {"marks", marks},
        {"moneyOnTop", hud.moneyCanvas && hud.moneyCanvas->sortingOrder == HomeUIManager::MoneyOnTopOrder},
        {"shown", hud.moneyGroup && hud.moneyGroup->alpha > 0 && hud.bottomBarUI && hud.bottomBarUI->activeSelf()},
        {"buildMode", buildMode != nullptr && buildMode->IsBuildMode()}};
}
} // namespace

void HomeUIManagerDump::Add(const HomeUIManager& hud) {
    StateDump::AddSection(Section, hud, Capture);
}

void HomeUIManagerDump::Remove() {
    StateDump::RemoveSection(Section);
}
