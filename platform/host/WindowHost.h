#pragma once
// WindowHost: plays a booted Host's world in a window, in real time (SDL2). Each frame it turns the
// window's events into the world's input (the left mouse button is the touch pointer: press, drag,
// release; Escape is the back key; losing and regaining focus are the application's focus events),
// steps the world once, renders the main camera at the window's size and waits for the frame's time.
// Closing the window is the application's quit: the quit is delivered on one last frame, then the
// loop returns.

#include <optional>
#include <string>

namespace platform {

class Host;

struct WindowOptions {
    // Window pixels per screen pixel; 0 fits the portrait screen to the display.
    double scale = 0;
    std::string title = "brakmoor";
    // Stop after this much unscaled game time (the window stays open until then); empty: until closed.
    std::optional<double> seconds;
};

class WindowHost {
public:
    // False, with `error` saying why, when no window can be opened (no display); true once the run ends.
    static bool Run(Host& host, const WindowOptions& options, std::string* error = nullptr);
    // The window scale that fits a screen of `screenW` x `screenH` into a display area, at most 1.
    static double FitScale(int screenW, int screenH, int displayW, int displayH);
};

} // namespace platform
