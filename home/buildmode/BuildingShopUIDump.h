#pragma once
// BuildingShopUIDump: the "shop" section of the runner's state dump: whether the shop is open, and each row in its
// order: id, locked, new mark, copies owned and price.

class BuildingShopUI;

class BuildingShopUIDump {
public:
    static constexpr const char* Section = "shop";

    // Shows `shop` in every capture while it lives.
    static void Add(const BuildingShopUI& shop);
    static void Remove();
};
