#pragma once
// PhotoModeStateDump: the "photo" section of the runner's state dump while the home scene runs: whether
// photo mode is open, the frame's rectangle on screen, the logo and frame-size settings, and the last
// picture saved to the gallery.

#include "platform/host/StateDump.h"

class PhotoModeUI;

class PhotoModeStateDump {
public:
    static constexpr const char* Section = "photo";

    // Shows `photo` in every capture until Remove with the same one.
    static void Add(PhotoModeUI& photo);
    static void Remove(const PhotoModeUI& photo);
    static platform::StateDump::Json Capture(const PhotoModeUI& photo);
};
