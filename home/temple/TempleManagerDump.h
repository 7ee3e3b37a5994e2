#pragma once
// TempleManagerDump: the "temple" section of the runner's state dump: the record's stage, look and chapter, the temple
// and stair pictures shown, and whether a change runs.

class TempleManager;

class TempleManagerDump {
public:
    static constexpr const char* Section = "temple";

    // Shows `temple` in every capture while it lives.
    static void Add(const TempleManager& temple);
    static void Remove();
};
