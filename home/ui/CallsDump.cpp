/*
 * Reports both calls by reading the hub, its believer manager and its panels when a dump is taken.
 * Add remembers the hub and registers a callback that runs Capture; Capture joins the objects
 * built by GodsCall and BunnysCall, and Remove drops the hub and the section.
 */
#include "home/ui/CallsDump.h"

#include "core/shell/GodsCallTime.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "home/ui/CallBelieverUI.h"
#include "home/ui/GodsCallUI.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Ref<HomeManager> shown;
StaticReset reset("CallsDump", [] { shown = {}; });

// Gives null for a missing or hidden text, so an old time left in a hidden label is not reported.
Json CountDown(const Ref<Text>& text) {
    return text && text->gameObject().activeSelf() ? Json(text->text) : Json();
}

Json GodsCall(const HomeManager& hub) {
    Ref<const ::BelieverManager> manager = hub.believerManager;
    Json call{{"running", manager != nullptr && manager->IsAutoSuicide()},
              {"secondsLeft", GodsCallTime::autoSuicideCountTime}};
    // Without a panel its keys are left out altogether, which differs from a closed panel: that
    // one reports panelOpen as false.
    if (Ref<const GodsCallUI> panel = hub.godsCallUI) {
        call["panelOpen"] = panel->IsShown();
        call["callButton"] = panel->watchAdBtn && panel->watchAdBtn->gameObject().activeSelf();
        call["countDown"] = CountDown(panel->countDownText);
        call["effect"] = panel->effect && panel->effect->activeSelf();
        call["film"] = panel->IsFilmShowing();
    }
    return call;
}

Json BunnysCall(const HomeManager& hub) {
    Ref<const ::BelieverManager> manager = hub.believerManager;
    Json call{{"running", manager != nullptr && manager->IsAutoSpawn()},
              {"secondsLeft", BelieverManager::autoSpawnCountTime},
              {"cooldown", BelieverManager::autoSpawnCDCountTime}};
    if (Ref<const CallBelieverUI> panel = hub.callBelieverUI) {
        call["panelOpen"] = panel->IsShown();
        call["callButton"] = panel->watchAdBtn && panel->watchAdBtn->gameObject().activeSelf();
        call["countDown"] = CountDown(panel->countDownText);
        Json icons = Json::array();
        // A hidden group can still have active icons from an earlier opening below the parent, so
        // the group's own state is checked first.
        if (panel->believerIconParent && panel->iconGroup && panel->iconGroup->activeSelf()) {
            for (const auto& icon : panel->believerIconParent->Children()) {
                // Icons being replaced are inactive until they are destroyed at the end of the
                // frame.
                if (icon->activeSelf()) {
                    icons.push_back(icon->name);
                }
            }
        }
        call["icons"] = icons;
    }
    return call;
}
} // namespace

void CallsDump::Add(HomeManager& hub) {
    shown = &hub;
    StateDump::AddSection(Section, [] { return shown ? Capture(*shown) : Json(); });
}

void CallsDump::Remove(const HomeManager* hub) {
    // A null hub removes the section whatever hub is shown; a hub other than the shown one changes
    // nothing.
    if (hub == nullptr || shown.Get() == hub) {
        shown = {};
        if (StateDump::HasSection(Section)) {
            StateDump::RemoveSection(Section);
        }
    }
}

Json CallsDump::Capture(const HomeManager& hub) {
    return Json{{"godsCall", GodsCall(hub)}, {"bunnysCall", BunnysCall(hub)}};
}
