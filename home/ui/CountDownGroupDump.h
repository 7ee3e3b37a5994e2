#pragma once
// CountDownGroupDump: the "countdown" section of the runner's state dump: the countdown text, the bell, the ring's fill
// and its ending, the seconds taken off and the light.

class CountDownGroup;

class CountDownGroupDump {
public:
    static constexpr const char* Section = "countdown";

    // Shows `group` in every capture while it lives.
    static void Add(const CountDownGroup& group);
    static void Remove();
};
