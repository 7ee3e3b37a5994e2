#pragma once
// TaskManagerDump: the "quests" section of the runner's state dump: the live page, its counters, and each
// quest's progress, state and whether its "done" animation is owed.

class TaskManagerDump {
public:
    static constexpr const char* Section = "quests";

    // Shows the quest manager, while there is one, in every capture.
    static void Add();
    static void Remove();
};
