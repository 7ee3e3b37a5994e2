#pragma once
// The rows of the game tables, filled from JSON by field name. Each field is read through a getter of
// the same name in PascalCase; per-language texts return the text of the current language.
//
// Index: BelieverData, BuildingData, BuildingStringData, SpecialBuildingData, ClothData (CatClothData,
// PimoClothData), BelieverIllusData, QuestData, PimoTalkData, CharacterNameData, ChapterNameData.

#include "core/data/Language.h"
#include "platform/scene/Resources.h"
#include "platform/store/JsonFields.h"

#include <memory>
#include <string>

class TableManager;

// One believer kind.
class BelieverData {
public:
    // The kind's name, also the name of its object template.
    const std::string& Key() const { return key; }
    // Its share of the spawn pool.
    int Weight() const { return weight; }
    // Coins its death drops.
    int Money() const { return money; }
    // The level at which the kind is in the basic spawn pool; -1 never.
    int Level() const { return level; }
    int BuildingId() const { return buildingID; }
    // Loaded from "Prefab/Believer/" + key; null when there is none.
    const std::shared_ptr<platform::Prefab>& Template() const { return believerTemplate; }

private:
    friend class TableManager;
    std::string key;
    int weight = 0;
    int money = 0;
    int level = -1;
    int buildingID = -1;
    std::shared_ptr<platform::Prefab> believerTemplate;
    JSON_FIELDS(key, weight, money, level, buildingID)
};

// One building of the shop. Ids 900 to 999 are special buildings, offered at every level.
class BuildingData {
public:
    static constexpr int FirstSpecialID = 900;
    static constexpr int LastSpecialID = 999;

    int ID() const { return id; }
    // The level from which the shop offers it, and at which it is marked new.
    int Progress() const { return progress; }
    int MaxAmount() const { return maxAmount; }
    int Price() const { return price; }
    bool IsSpecial() const { return id >= FirstSpecialID && id <= LastSpecialID; }

private:
    int id = 0;
    int progress = 0;
    int maxAmount = 0;
    int price = 0;
    JSON_FIELDS(id, progress, maxAmount, price)
};

// The shop texts of one building.
class BuildingStringData {
public:
    int ID() const { return id; }
    const std::string& ObjectName() const;
    // The information line on the shop item.
    const std::string& Info() const;
    // The description in the shop's bubble.
    const std::string& Content() const;

private:
    int id = 0;
    LanguageTexts objectName;
    LanguageTexts info;
    LanguageTexts content;
    JSON_FIELDS(id, objectName, info, content)
};

// The effect of a special building while placed.
class SpecialBuildingData {
public:
    static constexpr int MoreBelievers = 0;
    static constexpr int ShorterWaveGap = 1;
    static constexpr int NewBelieverKind = 2;

    int ID() const { return id; }
    // 0 more believers, 1 shorter wave gap (seconds), 2 a believer kind joins the spawn pool.
    int Type() const { return type; }
    // An integer in text for types 0 and 1, a believer key for type 2.
    const std::string& Value() const { return value; }

private:
    int id = 0;
    int type = 0;
    std::string value;
    JSON_FIELDS(id, type, value)
};

// One cloth of the cat or the bunny.
class ClothData {
public:
    static constexpr int BoughtWithCoins = 0;
    static constexpr int UnlockedByAdverts = 1;
    static constexpr int Special = 2;

    // Two digits such as "00"; its integer value is what the record stores as the worn cloth.
    const std::string& ID() const { return id; }
    // The id read as a whole decimal number; DataError naming the id when it is not one.
    int Number() const;
    // 0 bought with coins, 1 unlocked by adverts, 2 special (always owned).
    int Type() const { return type; }
    // The price for type 0, the number of adverts for type 1.
    int Value() const { return value; }
    const std::string& ClothName() const;

private:
    std::string id;
    int type = -1;
    int value = 0;
    LanguageTexts clothName;
    JSON_FIELDS(id, type, value, clothName)
};

class CatClothData : public ClothData {};
class PimoClothData : public ClothData {};

// The believer-book texts of one kind.
class BelieverIllusData {
public:
    // The believer key.
    const std::string& ID() const { return id; }
    const std::string& CharName() const;
    const std::string& Description() const;
    const std::string& Line() const;

private:
    std::string id;
    LanguageTexts charName;
    LanguageTexts description;
    LanguageTexts line;
    JSON_FIELDS(id, charName, description, line)
};

// One quest of a quest page.
class QuestData {
public:
    // The page: chapter, hyphen, section ("2-3").
    const std::string& Key() const { return key; }
    // What the quest listens to, and its target.
    const std::string& Type() const { return type; }
    const std::string& Target() const { return target; }
    // The amount to reach.
    int Value() const { return value; }
    // Coins paid when claimed.
    int Award() const { return award; }
    // 1 when a rewarded video may complete it.
    int Ad() const { return ad; }
    // The quest text; may hold the player-name placeholder.
    const std::string& Info() const;

private:
    std::string key;
    std::string type;
    std::string target;
    int value = 0;
    int award = 0;
    int ad = 0;
    LanguageTexts info;
    JSON_FIELDS(key, type, target, value, award, ad, info)
};

// One line the bunny says.
class PimoTalkData {
public:
    // "breakfast", "lunch", "dinner", "sleep" or "anytime".
    const std::string& Time() const { return time; }
    const std::string& TalkText() const;

private:
    std::string time;
    LanguageTexts talkText;
    JSON_FIELDS(time, talkText)
};

// A story character's name; a player name containing it is refused.
class CharacterNameData {
public:
    const std::string& CharName() const { return charName; }

private:
    std::string charName;
    JSON_FIELDS(charName)
};

// One story title; element i of the table is the story due at level i.
class ChapterNameData {
public:
    const std::string& ChapName() const;

private:
    LanguageTexts chapName;
    JSON_FIELDS(chapName)
};
