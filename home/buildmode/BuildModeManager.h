#pragma once
// BuildModeManager: build mode of the home scene. This is the part the rest of the scene reads: whether
// build mode is on, its entry from the HUD's build button and its exit, which gives the HUD back. The
// placing, moving and storing of buildings joins it with the build bar.

#include "platform/core/Event.h"      // mode switches
#include "platform/scene/Component.h" // BuildModeManager is a component
#include "platform/scene/Ref.h"       // the hub

class HomeManager;

class BuildModeManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildModeManager";

    platform::Ref<HomeManager> homeManager;
    platform::Event<bool> OnBuildModeSwitch;
    static inline platform::Event<> OnOpen;

    // The hub's set-up step; leaving build mode re-sorts the owned buildings (the build bar's order).
    void SetUp(HomeManager& hub);
    bool IsBuildMode() const { return isBuildMode; }
    // The HUD has hidden itself already.
    void EnterBuildMode();
    // Writes the backup and gives the HUD back at once.
    void ExitBuildMode();

private:
    bool isBuildMode = false;
    platform::ScopedConnection sortOnExit;
};
