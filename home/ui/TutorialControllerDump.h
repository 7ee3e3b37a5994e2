#pragma once
// TutorialControllerDump: the "tutorial" section of the runner's state dump: the target hint, the tutorial flags, the
// tour and its line, the input block, the mask and its hole, and the buttons the tour has switched off.

class TutorialController;

class TutorialControllerDump {
public:
    static constexpr const char* Section = "tutorial";

    // Shows `tutorial` in every capture while it lives.
    static void Add(const TutorialController& tutorial);
    static void Remove();
};
