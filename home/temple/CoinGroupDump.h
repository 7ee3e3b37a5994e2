#pragma once
// CoinGroupDump: the "coins" section of the runner's state dump: the groups alive and their money, and their coins
// jumping, resting and in flight.

class CoinGroupDump {
public:
    static constexpr const char* Section = "coins";

    static void Add();
    static void Remove();
};
