#pragma once
// TargetUIDump: the "target" section of the runner's state dump: whether the screen is open, the page
// shown, its rows, the story button, the owed animations and the to-do list's lines.

class TargetUI;

class TargetUIDump {
public:
    static constexpr const char* Section = "target";

    // Shows `target` in every capture while it lives.
    static void Add(const TargetUI& target);
    static void Remove();
};
