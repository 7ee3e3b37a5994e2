#include "core/data/NewPlayerDataHooks.h"

#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "platform/core/Statics.h"

#include <string>
#include <vector>

std::function<void()> NewPlayerDataHooks::FirstInGameMaxBubble = &NewPlayerDataHooks::WriteFirstBubbleCount;
std::function<void()> NewPlayerDataHooks::FirstInGameMaxBeliever;

namespace {
platform::StaticReset reset("NewPlayerDataHooks", [] { NewPlayerDataHooks::Reset(); });
} // namespace

void NewPlayerDataHooks::WriteFirstBubbleCount() {
    GameUtility::SaveData(GameConst::SaveKey_CoinBubbleCount, FirstBubbleCount, CoinBubbleCountPath);
}

void NewPlayerDataHooks::Reset() {
    FirstInGameMaxBubble = &NewPlayerDataHooks::WriteFirstBubbleCount;
    FirstInGameMaxBeliever = {};
}
