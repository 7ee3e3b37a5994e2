#pragma once
// TestScreen: a developer's button that writes the screen's size and resolution to the log.

#include "platform/scene/Component.h"

class TestScreen final : public platform::Component {
public:
    static constexpr const char* ClassName = "TestScreen";

    // Three lines: width, height, resolution.
    void ShowScreenInfo();
};
