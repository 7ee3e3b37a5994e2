/*
 * Builds a JSON picture of the home scene from the believer manager, its spawner and the static
 * call timers. Add remembers one manager and registers a function that captures it on demand;
 * Remove drops both. The helpers only read, walking the scene's children for the believers and the
 * spawner's list for the pool.
 */
#include "home/temple/HomeStateDump.h"

#include "core/shell/GodsCallTime.h"
#include "home/temple/Believer.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
// The manager on show, shared by Add, Remove and the registered function; the function returns
// empty JSON once this reference is empty.
Ref<BelieverManager> shown;
StaticReset reset("HomeStateDump", [] { shown = {}; });

const char* StateName(const Believer& believer) {
    // Tested first, so an inactive believer reads "hidden" whatever state it holds.
    if (!believer.gameObject().activeSelf()) {
        return "hidden";
    }
    if (believer.state == nullptr) {
        return "new";
    }
    if (believer.state == believer.waitState.get()) {
        return "wait";
    }
    // States are told apart by pointer, and one that is neither the wait nor the suicide state
    // reads "normal".
    return believer.state == believer.suicideState.get() ? "suicide" : "normal";
}

Json Believers(const BelieverManager& manager) {
    Json list = Json::array();
    Ref<const Transform> characters = manager.homeManager ? manager.homeManager->charactersTrans : nullptr;
    if (characters == nullptr) {
        return list;
    }
    for (const auto& child : characters->Children()) {
        const auto* believer = child->GetComponent<Believer>();
        // Other objects may share this parent, and a child already marked for destruction is left
        // out though it is still listed.
        if (believer == nullptr || child->Destroying()) {
            continue;
        }
        list.push_back({{"key", believer->Key()},
                        {"state", StateName(*believer)},
                        {"position", StateDump::Point(child->transform().position())},
                        {"facing", believer->Dir() == Dir::left ? "left" : "right"}});
    }
    return list;
}

Json Pool(const BelieverSpawner& spawner) {
    Json pool = Json::array();
    for (const auto& entry : spawner.NowBelievers) {
        const std::string key = entry.Template ? entry.Template->name : "";
        // Only neighbours are merged, which keeps the pool's order visible: A, A, B, A gives A
        // with 2 copies, B with 1, then A with 1 again.
        if (!pool.empty() && pool.back()["key"] == key) {
            pool.back()["copies"] = pool.back()["copies"].get<int>() + 1;
        } else {
            pool.push_back({{"key", key}, {"copies", 1}});
        }
    }
    return pool;
}
} // namespace

void HomeStateDump::Add(BelieverManager& manager) {
    shown = &manager;
    StateDump::AddSection(Section, [] { return shown ? Capture(*shown) : Json(); });
}

void HomeStateDump::Remove(const BelieverManager& manager) {
    // If a new manager was added before the old one is removed, the old one's call does nothing
    // and the new section stays.
    if (shown.Get() == &manager) {
        shown = {};
        StateDump::RemoveSection(Section);
    }
}

Json HomeStateDump::Capture(const BelieverManager& manager) {
    Json home{{"onScene", manager.nowOnSceneBelievers}, {"believers", Believers(manager)}};
    // Without a spawner these four keys are absent rather than zero.
    if (const BelieverSpawner* spawner = manager.spawner.Get()) {
        home["countdown"] = spawner->TimeCounter();
        home["maximum"] = spawner->MaxBelieverCount();
        home["recoverFlag"] = spawner->recoverFlag;
        home["pool"] = Pool(*spawner);
    }
    // The call timers are static, so they are written with or without a spawner.
    home["godsCallSecondsLeft"] = GodsCallTime::autoSuicideCountTime;
    home["bunnysCallSecondsLeft"] = BelieverManager::autoSpawnCountTime;
    home["bunnysCallCooldownSecondsLeft"] = BelieverManager::autoSpawnCDCountTime;
    return home;
}
