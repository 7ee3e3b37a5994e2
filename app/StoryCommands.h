#pragma once
// StoryCommands: script commands for the story scenes.
//   advance [N]   N times (1 by default): runs frames until the dialogue line on screen is fully typed and
//                 waits for a tap, then taps the dialogue panel's click board through the real raycast.
//                 Stops early, without failing, once the story has ended; fails when no story runs or a
//                 line does not come to wait for a tap within two minutes of game time.

namespace runner {

class StoryCommands {
public:
    static constexpr double WaitLimit = 120;

    // Adds the commands to the runner's registry; the runner calls it before reading a script.
    static void Register();
};

} // namespace runner
