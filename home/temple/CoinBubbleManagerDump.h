#pragma once
// CoinBubbleManagerDump: the "bubbles" section of the runner's state dump: the bubble count, its countdown and maximum,
// and each bubble's place, money and whether it broke.

class CoinBubbleManager;

class CoinBubbleManagerDump {
public:
    static constexpr const char* Section = "bubbles";

    // Shows `bubbles` in every capture while it lives.
    static void Add(const CoinBubbleManager& bubbles);
    static void Remove();
};
