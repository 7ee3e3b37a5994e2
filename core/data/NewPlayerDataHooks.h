#pragma once
// NewPlayerDataHooks: the calls the progress record makes into classes that are not written yet.
//
// Stand-in: each hook does what its owner will do, so a new game is complete today.
// - FirstInGameMaxBubble: CoinBubbleManager::FirstInGameMaxBubble takes it over (6 bubbles afloat).
// - FirstInGameMaxBeliever: the home area's content sets it to BelieverManager::FirstInGameMaxBeliever
//   (eight "ghost"); empty in a world without it.
// - IsEditor: Game::IsEditor takes it over (false: the game counts advert views).
// The owners assign their own function here until the record calls them directly.

#include <functional> // the hooks

class NewPlayerDataHooks {
public:
    static std::function<void()> FirstInGameMaxBubble;
    static std::function<void()> FirstInGameMaxBeliever;
    static std::function<bool()> IsEditor;

    // The stand-in behaviour (also what every new world starts with).
    static void WriteFirstBubbleCount();

    static constexpr int FirstBubbleCount = 6;
    static constexpr const char* FirstBelieverKey = "ghost";
    static constexpr const char* CoinBubbleCountPath = "Brakmoor/CoinBubbleCount";

    static void Reset();
};
