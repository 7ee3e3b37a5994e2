// The game's data assets: every document loads, and the data keeps the promises the rules rely on, so
// the game can be played from a new player to level 40.

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "core/shell/GameConst.h"
#include "framework/services/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "tests/core/data/DataWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int MaxQuestsPerPage = 5;
constexpr int BasePoolWeightCut = 4; // taken off each basic weight during the bunny's call
constexpr int MaxBelieversOnGround = 16;
constexpr int FirstBunnyCallLevel = 5; // the bunny answers presses above level 4

class AssetsTest : public data_tests::DataWorld {
protected:
    void SetUp() override {
        DataWorld::SetUp();
        BootData();
        CreateAll();
        ASSERT_EQ(Log::Count(LogLevel::Error), 0u) << "an asset failed to load";
        ASSERT_TRUE(TableManager::HasInstance());
        ASSERT_TRUE(StringTable::HasInstance());
    }

    static nlohmann::json Raw(const std::string& name) {
        std::ifstream in(data_tests::AssetsFolder() + "/" + name + ".json");
        return nlohmann::json::parse(in);
    }

    // Every text of a per-language array, in every language.
    static void ExpectTexts(const LanguageTexts& texts, const std::string& what) {
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(LanguageCount)) << what;
        for (const std::string& text : texts) {
            EXPECT_FALSE(Trim(text).empty()) << what;
        }
    }

    // Language by language, through the getter the game uses.
    template <class Get> static void ExpectEveryLanguage(const Get& get, const std::string& what) {
        LanguageTexts texts;
        for (int language = 0; language < LanguageCount; ++language) {
            Zentrok::Engine::ChangeLanguage(language);
            texts.push_back(get());
        }
        Zentrok::Engine::ChangeLanguage(0);
        ExpectTexts(texts, what);
    }

    static const BuildingData* Building(int id) {
        for (const BuildingData& row : TableManager::Buildings()) {
            if (row.ID() == id) {
                return &row;
            }
        }
        return nullptr;
    }

    // The basic kinds of a level, in table order.
    static std::vector<std::string> BasicKinds(int level) {
        std::vector<std::string> kinds;
        for (const BelieverData& row : TableManager::Believers()) {
            if (row.Level() == level) {
                kinds.push_back(row.Key());
            }
        }
        return kinds;
    }

    static std::set<std::string> SpecialKinds() {
        std::set<std::string> kinds;
        for (const SpecialBuildingData& row : TableManager::SpecialBuildings()) {
            if (row.Type() == SpecialBuildingData::NewBelieverKind) {
                kinds.insert(row.Value());
            }
        }
        return kinds;
    }
};

// A misspelt member would silently keep its default: every row names exactly its type's fields.
TEST_F(AssetsTest, RowsNameExactlyTheirFields) {
    const std::map<std::string, std::vector<std::string>> fields = {
        {"believers", {"key", "weight", "money", "level", "buildingID"}},
        {"buildings", {"id", "progress", "maxAmount", "price"}},
        {"buildingStrings", {"id", "objectName", "info", "content"}},
        {"specialBuildings", {"id", "type", "value"}},
        {"catClothes", {"id", "type", "value", "clothName"}},
        {"pimoClothes", {"id", "type", "value", "clothName"}},
        {"believerIllus", {"id", "charName", "description", "line"}},
        {"questList", {"key", "type", "target", "value", "award", "ad", "info"}},
        {"characterNames", {"charName"}},
        {"chapterNames", {"chapName"}},
        {"pimoTalks", {"time", "talkText"}},
    };
    nlohmann::json tables = Raw("tables");
    nlohmann::json talk = Raw("pimoTalk");
    std::set<std::string> seen;
    for (const nlohmann::json* document : {&tables, &talk}) {
        for (const auto& [table, rows] : document->items()) {
            ASSERT_TRUE(fields.contains(table)) << "unknown table " << table;
            seen.insert(table);
            const std::vector<std::string>& names = fields.at(table);
            for (const auto& row : rows) {
                std::vector<std::string> members;
                for (const auto& [name, value] : row.items()) {
                    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << table << ": " << name;
                    members.push_back(name);
                }
                for (const std::string& name : names) {
                    // Kinds of special buildings leave out their level on purpose.
                    const bool optional = table == "believers" && name == "level";
                    EXPECT_TRUE(optional || row.contains(name)) << table << " row lacks " << name << ": " << row;
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), fields.size());
    const nlohmann::json strings = Raw("stringTable");
    for (const auto& row : strings.at("stringTable")) {
        EXPECT_EQ(row.size(), 2u) << row;
    }
}

TEST_F(AssetsTest, EveryLevelHasBasicBelieversThatFillThePool) {
    std::map<std::string, const BelieverData*> first;
    for (const BelieverData& row : TableManager::Believers()) {
        EXPECT_GT(row.Weight(), 0) << row.Key();
        EXPECT_GT(row.Money(), 0) << row.Key();
        auto [it, added] = first.emplace(row.Key(), &row);
        // Only the first row of a key counts for its weight and money; the others must agree.
        EXPECT_EQ(it->second->Weight(), row.Weight()) << row.Key();
        EXPECT_EQ(it->second->Money(), row.Money()) << row.Key();
    }
    EXPECT_TRUE(first.contains("ghost"));
    EXPECT_EQ(BasicKinds(0), (std::vector<std::string>{"ghost"}));
    for (int level = 0; level <= GameConst::MAX_LEVEL; ++level) {
        SCOPED_TRACE(level);
        const std::vector<std::string> kinds = BasicKinds(level);
        ASSERT_FALSE(kinds.empty());
        const int n = static_cast<int>(kinds.size());
        int duringCall = 0;
        for (const std::string& key : kinds) {
            const int weight = TableManager::GetBelieverData(key).Weight();
            EXPECT_GE(weight / n, 1) << key << " would get no copy in the pool";
            duringCall += std::max(0, (weight - BasePoolWeightCut) / n);
        }
        EXPECT_GT(duringCall, 0) << "the pool would be empty during the bunny's call";
    }
    for (const std::string& key : SpecialKinds()) {
        ASSERT_TRUE(first.contains(key)) << key;
        EXPECT_EQ(first.at(key)->Level(), -1) << key;
    }
}

TEST_F(AssetsTest, BelieverBookCoversTwelveKinds) {
    const auto& book = TableManager::BelieverIllus();
    ASSERT_GE(book.size(), 12u);
    std::set<std::string> ids;
    for (const BelieverIllusData& row : book) {
        EXPECT_TRUE(ids.insert(row.ID()).second) << "repeated " << row.ID();
        EXPECT_NO_THROW(TableManager::GetBelieverData(row.ID())) << row.ID();
        ExpectEveryLanguage([&row] { return row.CharName(); }, row.ID() + " name");
        ExpectEveryLanguage([&row] { return row.Description(); }, row.ID() + " description");
        ExpectEveryLanguage([&row] { return row.Line(); }, row.ID() + " line");
    }
    for (const BelieverData& row : TableManager::Believers()) {
        EXPECT_TRUE(ids.contains(row.Key())) << row.Key() << " has no book page";
    }
}

TEST_F(AssetsTest, BuildingsUnlockAcrossTheLevelsWithTheirTexts) {
    std::set<int> ids;
    std::set<int> unlocking;
    for (const BuildingData& row : TableManager::Buildings()) {
        SCOPED_TRACE(row.ID());
        EXPECT_TRUE(ids.insert(row.ID()).second) << "repeated id";
        EXPECT_GE(row.ID(), 0);
        EXPECT_LT(row.ID(), TableManager::BuildingIdLimit);
        EXPECT_GE(row.Progress(), 0);
        EXPECT_LE(row.Progress(), GameConst::MAX_LEVEL);
        EXPECT_GE(row.MaxAmount(), 1);
        EXPECT_GT(row.Price(), 0);
        if (!row.IsSpecial()) {
            unlocking.insert(row.Progress());
        }
        const BuildingStringData& text = TableManager::GetBuilgingStringsData(row.ID());
        ExpectEveryLanguage([&text] { return text.ObjectName(); }, "name");
        ExpectEveryLanguage([&text] { return text.Info(); }, "info");
        ExpectEveryLanguage([&text] { return text.Content(); }, "content");
    }
    EXPECT_EQ(TableManager::BuildingStrings().size(), ids.size());
    for (int id : {NewPlayerData::GrassID, NewPlayerData::TreeID}) {
        ASSERT_NE(Building(id), nullptr) << id;
        EXPECT_EQ(Building(id)->Progress(), 0) << id;
    }
    // The new game places 9 grass and 4 trees.
    EXPECT_GE(Building(NewPlayerData::GrassID)->MaxAmount(), 9);
    EXPECT_GE(Building(NewPlayerData::TreeID)->MaxAmount(), 4);
    for (int level = 1; level <= GameConst::MAX_LEVEL; ++level) {
        EXPECT_TRUE(unlocking.contains(level)) << "no building unlocks at level " << level;
    }
}

TEST_F(AssetsTest, SpecialBuildingsHaveEffectsOfAllThreeTypes) {
    std::set<int> types;
    std::set<int> withEffect;
    for (const SpecialBuildingData& row : TableManager::SpecialBuildings()) {
        SCOPED_TRACE(row.ID());
        const BuildingData* building = Building(row.ID());
        ASSERT_NE(building, nullptr);
        EXPECT_TRUE(building->IsSpecial());
        EXPECT_TRUE(withEffect.insert(row.ID()).second) << "a second effect row is never read";
        types.insert(row.Type());
        if (row.Type() == SpecialBuildingData::NewBelieverKind) {
            EXPECT_NO_THROW(TableManager::GetBelieverData(row.Value()));
        } else {
            ASSERT_TRUE(row.Type() == SpecialBuildingData::MoreBelievers ||
                        row.Type() == SpecialBuildingData::ShorterWaveGap);
            int value = 0;
            ASSERT_TRUE(TryParseInt(row.Value(), value)) << row.Value();
            EXPECT_GT(value, 0);
        }
    }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
    // The wave gap stays positive with every gap building placed.
    int gapCut = 0;
    int previousProgress = -1;
    for (const BuildingData& row : TableManager::Buildings()) {
        if (!row.IsSpecial()) {
            continue;
        }
        EXPECT_TRUE(withEffect.contains(row.ID())) << row.ID() << " has no effect";
        // The shop lists specials by table position; that must agree with their progress.
        EXPECT_GE(row.Progress(), previousProgress) << row.ID();
        previousProgress = row.Progress();
        for (const SpecialBuildingData& effect : TableManager::SpecialBuildings()) {
            if (effect.ID() == row.ID() && effect.Type() == SpecialBuildingData::ShorterWaveGap) {
                gapCut += ParseInt(effect.Value()) * row.MaxAmount();
            }
        }
    }
    EXPECT_LT(gapCut, 60);
}

template <class Row> void ExpectClothTable(const std::vector<Row>& rows, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_GE(rows.size(), 3u) << "the dressing room's ring needs three";
    std::set<int> types;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        ASSERT_EQ(row.ID().size(), 2u) << row.ID();
        int number = -1;
        ASSERT_TRUE(TryParseInt(row.ID(), number)) << row.ID();
        // Bodies are picked by number: the ids run 00, 01, ... in order.
        EXPECT_EQ(number, static_cast<int>(i)) << row.ID();
        ASSERT_TRUE(row.Type() >= 0 && row.Type() <= 2) << row.ID();
        types.insert(row.Type());
        if (row.Type() == ClothData::UnlockedByAdverts) {
            EXPECT_GE(row.Value(), 1) << row.ID();
        } else {
            EXPECT_GE(row.Value(), 0) << row.ID();
        }
        LanguageTexts names;
        for (int language = 0; language < LanguageCount; ++language) {
            Zentrok::Engine::ChangeLanguage(language);
            names.push_back(row.ClothName());
        }
        Zentrok::Engine::ChangeLanguage(0);
        for (const std::string& name : names) {
            EXPECT_FALSE(name.empty()) << row.ID();
        }
    }
    EXPECT_EQ(rows.front().ID(), "00");
    EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
}

TEST_F(AssetsTest, ClothesStartWithTheDefaultAndHaveSpecials) {
    ExpectClothTable(TableManager::CatClothes(), "cat");
    ExpectClothTable(TableManager::PimoClothes(), "bunny");
    // The worn cat cloth before any load or creation is a real cloth.
    EXPECT_GT(TableManager::CatClothes().size(), static_cast<std::size_t>(NewPlayerData::NowCatCloth()));
}

TEST_F(AssetsTest, FortyStoryTitlesAndReservedNames) {
    const auto& titles = TableManager::AllChapterNames();
    ASSERT_EQ(titles.size(), 40u);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        ExpectEveryLanguage([&] { return titles[i].ChapName(); }, "title " + std::to_string(i));
    }
    ASSERT_FALSE(TableManager::AllCharacterNames().empty());
    for (const CharacterNameData& row : TableManager::AllCharacterNames()) {
        // An empty reserved name would refuse every player name.
        EXPECT_FALSE(Trim(row.CharName()).empty());
    }
}

// A name refused in one Chinese script must be refused in the other: the game is played in both.
TEST_F(AssetsTest, ReservedNamesAreHeldInBothChineseScripts) {
    std::set<std::string> reserved;
    for (const CharacterNameData& row : TableManager::AllCharacterNames()) {
        reserved.insert(row.CharName());
    }
    int roles = 0;
    const nlohmann::json roleNames = Raw("roleNames");
    for (const nlohmann::json& role : roleNames.at("roleNameSet")) {
        const std::string traditional = role.at("roleName").at(0);
        const std::string simplified = role.at("roleName").at(1);
        if (reserved.contains(traditional) || reserved.contains(simplified)) {
            ++roles;
            EXPECT_TRUE(reserved.contains(traditional)) << traditional;
            EXPECT_TRUE(reserved.contains(simplified)) << simplified;
        }
    }
    EXPECT_GE(roles, 7);
}

TEST_F(AssetsTest, TheBunnyHasLinesForEveryTimeSlot) {
    const std::set<std::string> slots = {"breakfast", "lunch", "dinner", "sleep", "anytime"};
    std::set<std::string> seen;
    for (const PimoTalkData& row : TableManager::PimoTalk()) {
        EXPECT_TRUE(slots.contains(row.Time())) << row.Time();
        seen.insert(row.Time());
        ExpectEveryLanguage([&row] { return row.TalkText(); }, row.Time());
    }
    EXPECT_EQ(seen, slots);
}

// Each quest page can be completed at the level that shows it.
TEST_F(AssetsTest, EveryQuestPageCanBeCompletedAtItsLevel) {
    const std::set<std::string> types = {"bubble",  "money",    "check",    "construction", "believer",
                                         "dressup", "photo_be", "photo_bu", "special"};
    const std::set<std::string> targets = {"openMode", "openShop", "buy303",      "usePimo",
                                           "tapGod",   "open",     "destroyGrass"};
    // At level 1 the shop and build mode are closed.
    const std::set<std::string> firstPageKinds = {"bubble", "believer", "dressup", "photo_be", "open", "tapGod"};
    const std::set<std::string> specialKinds = SpecialKinds();
    std::set<std::string> typesUsed, targetsUsed;
    std::set<int> clothNumbers;
    for (const auto& row : TableManager::CatClothes()) {
        clothNumbers.insert(ParseInt(row.ID()));
    }
    for (const auto& row : TableManager::PimoClothes()) {
        clothNumbers.insert(ParseInt(row.ID()));
    }
    std::size_t onPages = 0;
    for (int level = 1; level <= GameConst::MAX_LEVEL; ++level) {
        const std::string page = TableManager::PageKey((level - 1) / 5 + 1, (level - 1) % 5 + 1);
        SCOPED_TRACE(page);
        const std::vector<QuestData>& quests = TableManager::Quest().at(page);
        ASSERT_GE(quests.size(), 1u);
        EXPECT_LE(quests.size(), static_cast<std::size_t>(MaxQuestsPerPage));
        onPages += quests.size();
        int placeable = 0; // copies of every building the shop offers at this level
        int newSpend = 0;  // coins that buildings unlocking now can take, whatever was bought before
        for (const BuildingData& b : TableManager::Buildings()) {
            if (b.IsSpecial() || b.Progress() <= level) {
                placeable += b.MaxAmount();
            }
            if (!b.IsSpecial() && b.Progress() == level) {
                newSpend += b.Price() * b.MaxAmount();
            }
        }
        const std::vector<std::string> basic = BasicKinds(level);
        for (const QuestData& q : quests) {
            SCOPED_TRACE(q.Type() + " " + q.Target());
            ASSERT_TRUE(types.contains(q.Type()));
            typesUsed.insert(q.Type());
            const std::string kind = q.Type() == "special" ? q.Target() : q.Type();
            if (level == 1) {
                EXPECT_TRUE(firstPageKinds.contains(kind));
            }
            EXPECT_GT(q.Award(), 0);
            EXPECT_TRUE(q.Ad() == 0 || q.Ad() == 1);
            ExpectEveryLanguage([&q] { return q.Info(); }, "info");
            if (kind != "destroyGrass") {
                EXPECT_GE(q.Value(), 1);
            }
            if (q.Type() == "construction" || q.Type() == "photo_bu") {
                int id = 0;
                ASSERT_TRUE(TryParseInt(q.Target(), id));
                const BuildingData* b = Building(id);
                ASSERT_NE(b, nullptr);
                EXPECT_TRUE(b->IsSpecial() || b->Progress() <= level) << "still locked";
                EXPECT_GE(b->MaxAmount(), q.Value());
            } else if (q.Type() == "believer" || q.Type() == "photo_be") {
                const bool basicKind = std::find(basic.begin(), basic.end(), q.Target()) != basic.end();
                EXPECT_TRUE(basicKind || specialKinds.contains(q.Target())) << "never comes at this level";
                if (q.Type() == "photo_be") {
                    EXPECT_LE(q.Value(), MaxBelieversOnGround);
                }
            } else if (q.Type() == "dressup") {
                int number = -1;
                ASSERT_TRUE(TryParseInt(q.Target(), number));
                EXPECT_TRUE(clothNumbers.contains(number));
            } else if (q.Type() == "money") {
                EXPECT_LE(q.Value(), newSpend) << "not enough new things to buy";
            } else if (q.Type() == "check") {
                EXPECT_LE(q.Value(), placeable);
            } else if (q.Type() == "special") {
                ASSERT_TRUE(targets.contains(q.Target()));
                targetsUsed.insert(q.Target());
                if (q.Target() == "buy303") {
                    // Locked until this level, so none can have been bought before the page opens.
                    ASSERT_NE(Building(303), nullptr);
                    EXPECT_EQ(Building(303)->Progress(), level);
                    EXPECT_GE(Building(303)->MaxAmount(), q.Value());
                } else if (q.Target() == "usePimo") {
                    EXPECT_GE(level, FirstBunnyCallLevel);
                } else if (q.Target() == "destroyGrass") {
                    EXPECT_GE(q.Value(), 0);
                }
            } else {
                EXPECT_TRUE(q.Target().empty());
            }
        }
    }
    EXPECT_EQ(typesUsed, types);
    EXPECT_EQ(targetsUsed, targets);
    // No quest row is lost to a page that does not exist.
    EXPECT_EQ(onPages + TableManager::Quest().at(TableManager::TestPageKey).size(),
              TableManager::Instance().tables.questList.size());
}

struct StringCase {
    int key;
    int arguments;
};

TEST_F(AssetsTest, StringTableHoldsEveryKeyTheGameAsks) {
    std::vector<StringCase> keys;
    for (int key = 1; key <= 14; ++key) {
        keys.push_back({key, key == 7 ? 1 : 0});
    }
    for (int key = 1001; key <= 1004; ++key) {
        keys.push_back({key, 0});
    }
    keys.insert(keys.end(), {{1101, 2}, {1102, 0}, {1201, 1}, {1202, 0}, {1301, 0}, {1302, 0}});
    for (int key = 1401; key <= 1407; ++key) {
        keys.push_back({key, key == 1402 || key == 1403 ? 1 : 0});
    }
    for (int key = 1501; key <= 1515; ++key) {
        keys.push_back({key, key == 1503 || key == 1507 ? 2 : 0});
    }
    for (int key = 1701; key <= 1704; ++key) {
        keys.push_back({key, 0});
    }
    for (int key = 1801; key <= 1807; ++key) {
        keys.push_back({key, 0});
    }
    keys.push_back({1902, 0});
    for (const StringCase& c : keys) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(StringTable::HasString(c.key));
        for (int language = 0; language < LanguageCount; ++language) {
            Zentrok::Engine::ChangeLanguage(language);
            const std::string& text = StringTable::GetString(c.key);
            EXPECT_FALSE(Trim(text).empty()) << "language " << language;
            // Formatting with the arguments the callers pass must work and show every argument.
            std::string formatted;
            if (c.arguments == 0) {
                EXPECT_NO_THROW(formatted = Format(text)) << text;
                EXPECT_EQ(formatted, text) << "braces in a plain text";
            } else if (c.arguments == 1) {
                ASSERT_NO_THROW(formatted = Format(text, "ARG0")) << text;
                EXPECT_TRUE(Contains(formatted, "ARG0")) << text;
            } else {
                ASSERT_NO_THROW(formatted = Format(text, 7, 5)) << text;
                EXPECT_TRUE(Contains(formatted, "7") && Contains(formatted, "5")) << text;
            }
        }
    }
    Zentrok::Engine::ChangeLanguage(0);
    EXPECT_EQ(Format(StringTable::GetString(1503), 30, 0), "聖光還剩 30 分 00 秒");
}

} // namespace
