/*
 * Writes the screen's figures to the log, reading them afresh on each call.
 */
#include "core/dev/TestScreen.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"

#include <string>

using namespace platform;

void TestScreen::ShowScreenInfo() {
    Log::Info("Screen.width : " + std::to_string(Screen::width()));
    Log::Info("Screen.height : " + std::to_string(Screen::height()));
    // The rate after "@" is the application's target frame rate, not one measured from the
    // display.
    Log::Info("Screen.currentResolution : " + std::to_string(Screen::width()) + " x " +
              std::to_string(Screen::height()) + " @ " + std::to_string(Application::targetFrameRate()) + "Hz");
}
