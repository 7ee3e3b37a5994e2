#include "core/data/NewPlayerDataHooks.h"

#include "core/shell/GameConst.h"
#include "platform/core/Statics.h"
#include "platform/store/SaveStore.h"

#include <string>
#include <vector>

using platform::SaveStore;

std::function<void()> NewPlayerDataHooks::FirstInGameMaxBubble = &NewPlayerDataHooks::WriteFirstBubbleCount;
std::function<void()> NewPlayerDataHooks::FirstInGameMaxBeliever = &NewPlayerDataHooks::WriteFirstOnSceneBelievers;

namespace {
platform::StaticReset reset("NewPlayerDataHooks", [] { NewPlayerDataHooks::Reset(); });
} // namespace

void NewPlayerDataHooks::WriteFirstBubbleCount() {
    SaveStore::Save(GameConst::SaveKey_CoinBubbleCount, FirstBubbleCount, GameConst::SaveFile(CoinBubbleCountPath));
}

void NewPlayerDataHooks::WriteFirstOnSceneBelievers() {
    const std::vector<std::string> believers(FirstBelieverCount, FirstBelieverKey);
    SaveStore::Save(GameConst::SaveKey_LastOnSceneBeliever, believers,
                    GameConst::SaveFile(GameConst::SavePath_LastOnSceneBeliever));
}

void NewPlayerDataHooks::Reset() {
    FirstInGameMaxBubble = &NewPlayerDataHooks::WriteFirstBubbleCount;
    FirstInGameMaxBeliever = &NewPlayerDataHooks::WriteFirstOnSceneBelievers;
}
