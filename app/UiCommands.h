#pragma once
// UiCommands: the runner's pointer and screenshot commands. Input goes through the real raycast, so a
// blocking panel keeps its taps; each pointer line steps frames until its input has been delivered.
//
//   tap PATH, press PATH, release, drag PATH DX DY, swipe PATH PATH, tap-at X Y, back (the device's back
//   key), screenshot FILE.png
//
// PATH names an object by the names from its scene root, "/"-separated ("Home/Canvas/PlayBtn"), looked
// up in the active scene and then in the persistent one.

#include <string>

namespace platform {
class GameObject;
}

namespace runner {

class UiCommands {
public:
    // Adds the commands to the runner's registry; the runner calls it before reading a script.
    static void Register();

    // The object at PATH; throws platform::KeyNotFoundError naming the deepest part that was found.
    static platform::GameObject& Find(const std::string& path);
    // Why PATH cannot name an object ("empty part"), or empty when it is well formed.
    static std::string PathProblem(const std::string& path);
};

} // namespace runner
