#pragma once
// SettingsDump: the "settings" section of the runner's state dump while a home scene runs: whether the
// sheet is open, the thanks line, the language buttons' alphas, and the name panel (open, the text in its
// field, the result line and which mark shows).

#include "platform/host/StateDump.h"

class SettingPanel;

class SettingsDump {
public:
    static constexpr const char* Section = "settings";

    static void Add(SettingPanel& panel);
    static void Remove(const SettingPanel& panel);
    static platform::StateDump::Json Capture(const SettingPanel& panel);
};
