#pragma once
// GameCommands: script commands that act through the game's own code rather than the engine's.
//   switch-scene SCENE   the game's scene switch behind the curtain (music fades, curtain goes black,
//                        then the scene loads), as a screen of the game would ask for it
//   advert interstitial|rewarded filled|nofill|fails|closed-early
//                        what the simulated advert network does with the next request of that placement
//   promotion-ratio R    the chance (-1 never, 1 always) that the bell shows the makers' promotion overlay
//                        instead of an interstitial

namespace runner {

class GameCommands {
public:
    // Adds the commands to the runner's registry; the runner calls it before reading a script.
    static void Register();
};

} // namespace runner
