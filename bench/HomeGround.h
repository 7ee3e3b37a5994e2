#pragma once
// The temple ground as the home benchmarks and the whole-game report load it: a new player's ground, coins in
// flight, the bunny kept hitting, and the ground at its fullest.

#include "platform/host/Host.h"

#include <string>

class BelieverManager;
class HomeManager;

namespace bench_support {

// A new player on the temple ground, with the first wave shown.
void EnterNewGame(platform::Host& host);
BelieverManager& Manager();
// Six groups of five coins on a stretched flight, so the same 30 stay on their way through a measurement;
// the coins of believers struck meanwhile fly as usual.
void ThirtyCoinsInFlight(platform::Host& host);
// Keeps the bunny hitting: a shown believer is pressed whenever the queue is empty.
void PressWhenTheQueueRunsDry(HomeManager& hub);

constexpr int FullGround = 24;
// A wave at once, not the countdown's restart that follows a wave.
void RefillTheGround(BelieverManager& manager);
// The temple ground at its fullest: 24 believers walking (a building bonus of 8), the bunny always hitting,
// 30 coins on a stretched flight, the sky's six coin bubbles up and about 100 tweens running (the coins', the
// god's float, and looping fades on the HUD's graphics standing in for its panels' animations). Boots the host;
// the reason when the ground did not fill, else empty.
std::string FillToTheFullest(platform::Host& host);

} // namespace bench_support
