#pragma once
// BuildModeManagerDump: the "buildMode" section of the runner's state dump: whether build mode is on, what is selected,
// and each placed building's key, id, place and mirroring.

class BuildModeManager;

class BuildModeManagerDump {
public:
    static constexpr const char* Section = "buildMode";

    // Shows `buildMode` in every capture while it lives.
    static void Add(const BuildModeManager& buildMode);
    static void Remove();
};
