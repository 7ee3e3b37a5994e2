#pragma once
// Monkey: a soak of random input from the run's seed, through the script commands' input only: taps, drags
// and swipes anywhere on the screen, the back key, the application paused and resumed, focus lost and
// found, the wall clock moved, trips through the game's own buttons.
//
//   monkey SECONDS
//
// After every action the game's state is held to what must always be true; the first broken rule fails the
// line with the frame and the state that broke it. Now and then the saves on disk are read as a start after a
// kill at that moment would read them.

#include "platform/host/StateDump.h"

#include <string>

namespace runner {

class Monkey {
public:
    // Game seconds the input mask may stay on in one stretch before the soak calls it stuck.
    static constexpr double MaskLimit = 10;

    static void Register();

    // What is wrong with `now`, seen after `before` (a state dump's sections), or empty: money never
    // negative, the level never falling, no kind of building placed more often than owned, the quest page's
    // counters equal to its quests' states.
    static std::string Broken(const platform::StateDump::Json& before, const platform::StateDump::Json& now);
    // What keeps the saves in `dataFolder` from being read as the next start would read them after a kill,
    // or empty: every save a JSON document, the record's level `level` or the one before, its money not
    // negative.
    static std::string SavesProblem(const std::string& dataFolder, int level);
};

} // namespace runner
