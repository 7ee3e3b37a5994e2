#pragma once
// NewPlayerDataHooks: the new game's calls from the progress record into the home scene's managers, which
// sit in a higher layer: the home layer assigns its own functions here.
//
// - FirstInGameMaxBubble: by default writes what CoinBubbleManager::FirstInGameMaxBubble writes (6 bubbles
//   afloat).
// - FirstInGameMaxBeliever: the home area's content sets it to BelieverManager::FirstInGameMaxBeliever
//   (eight "ghost"); empty in a world without it.

#include <functional>

class NewPlayerDataHooks {
public:
    static std::function<void()> FirstInGameMaxBubble;
    static std::function<void()> FirstInGameMaxBeliever;

    // The default hooks, which every new world starts with.
    static void WriteFirstBubbleCount();

    static constexpr int FirstBubbleCount = 6;
    static constexpr const char* FirstBelieverKey = "ghost";
    static constexpr const char* CoinBubbleCountPath = "Brakmoor/CoinBubbleCount";

    static void Reset();
};
