#pragma once
// GodControllerDump: the "god" section of the runner's state dump: the chair shown, the clip playing and whether the
// god floats.

class GodController;

class GodControllerDump {
public:
    static constexpr const char* Section = "god";

    // Shows `god` in every capture while it lives.
    static void Add(const GodController& god);
    static void Remove();
};
