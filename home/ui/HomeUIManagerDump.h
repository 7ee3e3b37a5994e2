#pragma once
// HomeUIManagerDump: the "hud" section of the runner's state dump: the money shown, the bottom bar, the to-do list, the
// buttons' marks, the money on top, whether the HUD shows and build mode.

class HomeUIManager;

class HomeUIManagerDump {
public:
    static constexpr const char* Section = "hud";

    // Shows `hud` in every capture while it lives.
    static void Add(const HomeUIManager& hud);
    static void Remove();
};
