/*
 * Tallies the coins of the live groups from scratch at each capture, so there is no state to keep
 * in step with them.
 */
#include "home/temple/CoinGroupDump.h"

#include "home/temple/Coin.h"
#include "home/temple/CoinGroup.h"
#include "platform/host/StateDump.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture() {
    int resting = 0;
    int flying = 0;
    int jumping = 0;
    int groups = 0;
    Json moneyOfGroups = Json::array();
    for (const Ref<CoinGroup>& group : CoinGroup::LiveGroups()) {
        // A credited group lingers briefly before it is removed; its money is already in the
        // player's record and would show up twice.
        if (!group || group->IsCredited()) {
            continue;
        }
        ++groups;
        moneyOfGroups.push_back(group->money);
        for (const Ref<Coin>& coin : group->coins) {
            if (!coin) {
                continue;
            }
            if (coin->IsFlying()) {
                ++flying;
            } else if (coin->IsExpo()) {
                ++jumping;
            } else if (!group->isFly) {
                ++resting;
            }
        }
    }
    return Json{
        {"groups", groups}, {"money", moneyOfGroups}, {"jumping", jumping}, {"resting", resting}, {"inFlight", flying}};
}
} // namespace

void CoinGroupDump::Add() {
    StateDump::AddSection(Section, Capture);
}

void CoinGroupDump::Remove() {
    StateDump::RemoveSection(Section);
}
