#pragma once
// ClothRoom: what tells the cat's dressing room from the bunny's. Both rooms run the same panel, items and
// creator; each reaches the progress record, its pictures and the other room through one of these two.

#include "core/data/OrderedMap.h"

#include <string>

class ClothData;

struct ClothRoom {
    // "cat" or "bunny", as the state dump names the room.
    const char* name;
    // The array of the room's cloth list asset.
    const char* listKey;
    // Item pictures are this prefix followed by the cloth id.
    const char* iconPrefix;
    const char* advertEvent;
    const char* otherScene;
    // The cat's room owns every cloth of the table that is not special before its list is built.
    bool ownsTableClothes;
    bool (*hasCloth)(const std::string& clothID);
    // A cloth gained: +5 coin-bubble bonus, record saved (nothing for a cloth already owned).
    void (*buyCloth)(const std::string& clothID);
    int (*nowCloth)();
    // Raises the record's OnClothChange.
    void (*setNowCloth)(int number);
    OrderedMap<std::string, int>& (*watchADTimes)();

    // Owned in the record, or special.
    bool Owned(const ClothData& row) const;

    static const ClothRoom Cat;
    static const ClothRoom Pimo;
};
