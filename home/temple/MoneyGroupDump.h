#pragma once
// MoneyGroupDump: the "money" section of the runner's state dump: the amount the counter shows.

class MoneyGroup;

class MoneyGroupDump {
public:
    static constexpr const char* Section = "money";

    // Shows `group` in every capture while it lives.
    static void Add(const MoneyGroup& group);
    static void Remove();
};
