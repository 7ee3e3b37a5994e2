#pragma once
// TableManagerDump: the "tables" section of the runner's state dump: the rows of each table and the number of quest
// pages.

class TableManagerDump {
public:
    static constexpr const char* Section = "tables";

    static void Add();
    static void Remove();
};
