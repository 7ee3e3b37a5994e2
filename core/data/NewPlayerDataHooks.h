#pragma once
// NewPlayerDataHooks: the new game's calls from the progress record into the home scene's managers, which
// sit in a higher layer: the home layer assigns its own functions here.
//
// By default each hook writes what its owner writes for a new game, so a new game is complete:
// - FirstInGameMaxBubble: CoinBubbleManager::FirstInGameMaxBubble (6 bubbles afloat).
// - FirstInGameMaxBeliever: BelieverManager::FirstInGameMaxBeliever (eight "ghost" on the scene).

#include <functional>

class NewPlayerDataHooks {
public:
    static std::function<void()> FirstInGameMaxBubble;
    static std::function<void()> FirstInGameMaxBeliever;

    // The default hooks, which every new world starts with.
    static void WriteFirstBubbleCount();
    static void WriteFirstOnSceneBelievers();

    static constexpr int FirstBubbleCount = 6;
    static constexpr int FirstBelieverCount = 8;
    static constexpr const char* FirstBelieverKey = "ghost";
    static constexpr const char* CoinBubbleCountPath = "Brakmoor/CoinBubbleCount";

    static void Reset();
};
