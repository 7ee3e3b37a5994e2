#pragma once
// Autoplay: a player who plays the whole game by itself, from wherever the game stands. It reads the game's
// state as the dump shows it and acts only through the script commands' input (tap, drag, swipe, type,
// advance, back), so whatever it does a person could have done with a finger.
//
//   autoplay LEVEL [GAME-HOURS]
//
// One line a level on stdout (level, game time, money, buildings placed, quests claimed), a closing summary,
// and a failure naming the page and its open quests when the level is not reached in time. The same seed
// and clock play the same game.

#include <string>

namespace runner {

class Autoplay {
public:
    static constexpr int MaxLevel = 40;
    static constexpr double DefaultGameHours = 100;

    static void Register();
    // The script line `brakmoor --autoplay LEVEL` runs.
    static std::string Line(int level);
};

} // namespace runner
