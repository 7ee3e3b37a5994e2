/*
 * Registers a capture function that reads the manager's public state anew for each dump and keeps
 * nothing itself.
 */
#include "home/temple/CoinBubbleManagerDump.h"

#include "home/temple/CoinBubble.h"
#include "home/temple/CoinBubbleManager.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const CoinBubbleManager& bubbles) {
    Json made = Json::array();
    for (const auto& bubble : bubbles.Made()) {
        // A burst bubble whose coin is still on its way is listed here but has already left
        // bubbleCount, so the list can be longer than "count".
        if (bubble && !bubble->gameObject().Destroying()) {
            made.push_back({{"position", StateDump::Point(bubble->transform().position())},
                            {"money", bubble->money},
                            {"broken", bubble->IsBroken()}});
        }
    }
    return Json{{"count", bubbles.bubbleCount},
                {"countdown", bubbles.timeCounter},
                {"maximum", bubbles.maxCount},
                {"bubbles", made}};
}
} // namespace

void CoinBubbleManagerDump::Add(const CoinBubbleManager& bubbles) {
    StateDump::AddSection(Section, bubbles, Capture);
}

void CoinBubbleManagerDump::Remove() {
    StateDump::RemoveSection(Section);
}
