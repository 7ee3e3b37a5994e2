#include "core/data/TableManager.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "tests/core/data/DataWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class TableManagerTest : public data_tests::DataWorld {
protected:
    static std::vector<int> ShopOrder() {
        std::vector<int> ids;
        for (const BuildingData* row : TableManager::GetSortByProgressBuildingDatas()) {
            ids.push_back(row->ID());
        }
        return ids;
    }
};

std::string BuildingsDocument(const std::vector<std::pair<int, int>>& idAndProgress) {
    std::string rows;
    for (const auto& [id, progress] : idAndProgress) {
        rows += (rows.empty() ? "" : ",") + std::string("{\"id\": ") + std::to_string(id) +
                ", \"progress\": " + std::to_string(progress) + ", \"maxAmount\": 1, \"price\": \"10\"}";
    }
    return "{\"buildings\": [" + rows + "]}";
}

TEST_F(TableManagerTest, ShopOrderFollowsProgressThenIdAndSpecialsTheirTablePosition) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> table;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"the shop example",
         {{302, 0}, {301, 0}, {310, 3}, {305, 2}, {950, 1}, {940, 1}},
         {301, 302, 950, 940, 305, 310}},
        {"ordinary buildings before specials of the same progress", {{950, 2}, {330, 2}, {320, 2}}, {320, 330, 950}},
        // Two specials go by table position alone, whatever their progress.
        {"specials out of progress order", {{950, 2}, {940, 1}}, {950, 940}},
        {"specials out of progress order among others",
         {{960, 5}, {305, 3}, {950, 1}, {303, 5}, {301, 0}},
         {301, 305, 303, 960, 950}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BootData();
        UseTables(BuildingsDocument(c.table));
        CreateTables();
        EXPECT_EQ(ShopOrder(), c.order);
        // The rows are the table's own.
        const std::vector<BuildingData>& table = TableManager::Buildings();
        for (const BuildingData* row : TableManager::GetSortByProgressBuildingDatas()) {
            EXPECT_TRUE(row >= table.data() && row < table.data() + table.size());
        }
    }
}

TEST_F(TableManagerTest, QuestPagesAlwaysHoldFortyOnePages) {
    BootData();
    UseTables(R"({"questList": [
        {"key": "2-3", "type": "money", "target": "", "value": "150", "award": 20, "info": ["x", "y", "z"]},
        {"key": "2-3", "type": "check", "target": "", "value": 15, "award": 30, "ad": 1, "info": ["p", "q", "r"]},
        {"key": "0-0", "type": "bubble", "target": "", "value": 1, "award": 1, "info": ["t", "t", "t"]}]})");
    CreateTables();
    const auto& pages = TableManager::Quest();
    ASSERT_EQ(pages.size(), 41u);
    std::vector<std::string> keys;
    for (const auto& [key, quests] : pages) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys.front(), "0-0");
    EXPECT_EQ(keys[1], "1-1");
    EXPECT_EQ(keys[5], "1-5");
    EXPECT_EQ(keys[6], "2-1");
    EXPECT_EQ(keys.back(), "8-5");
    EXPECT_FALSE(pages.contains("9-1"));
    EXPECT_TRUE(pages.at("1-1").empty());
    ASSERT_EQ(pages.at("2-3").size(), 2u);
    EXPECT_EQ(pages.at("2-3")[0].Type(), "money");
    EXPECT_EQ(pages.at("2-3")[0].Value(), 150);
    EXPECT_EQ(pages.at("2-3")[1].Ad(), 1);
    EXPECT_EQ(pages.at("0-0").size(), 1u);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2u);

    Zentrok::Engine::ChangeLanguage(1);
    EXPECT_EQ(pages.at("2-3")[0].Info(), "y");
    Zentrok::Engine::ChangeLanguage(2);
    EXPECT_EQ(pages.at("2-3")[1].Info(), "r");
}

TEST_F(TableManagerTest, BelieverRowsKeepTheirDefaultsAndTemplates) {
    BootData([] { Resources::RegisterTemplate("Prefab/Believer/ghost", [](GameObject&) {}); });
    UseTables(R"({"believers": [
        {"key": "ghost", "weight": 6, "money": 5, "level": 0},
        {"key": "zombie", "weight": 5, "money": 25, "buildingID": 951},
        {"key": "ghost", "weight": 99, "money": 99, "level": 1}]})");
    CreateTables();
    const BelieverData& ghost = TableManager::GetBelieverData("ghost");
    EXPECT_EQ(ghost.Weight(), 6);
    EXPECT_NE(ghost.Template(), nullptr);
    const BelieverData& zombie = TableManager::GetBelieverData("zombie");
    EXPECT_EQ(zombie.Level(), -1);
    EXPECT_EQ(zombie.BuildingId(), 951);
    EXPECT_EQ(zombie.Template(), nullptr);
    EXPECT_THROW(TableManager::GetBelieverData("Ghost"), KeyNotFoundError);
    EXPECT_THROW(TableManager::GetBuilgingStringsData(301), KeyNotFoundError);
}

TEST_F(TableManagerTest, TheTablesDocumentWinsOverTheTalkDocument) {
    BootData();
    Resources::Add("pimoTalk", std::make_shared<TextAsset>("pimoTalk", R"({
        "pimoTalks": [{"time": "lunch", "talkText": ["t", "c", "e"]}],
        "chapterNames": [{"chapName": ["from talk", "from talk", "from talk"]}]})"));
    UseTables(R"({"chapterNames": [{"chapName": ["標題", "标题", "Title"]}]})");
    CreateTables();
    ASSERT_EQ(TableManager::PimoTalk().size(), 1u);
    EXPECT_EQ(TableManager::PimoTalk()[0].Time(), "lunch");
    ASSERT_EQ(TableManager::AllChapterNames().size(), 1u);
    EXPECT_EQ(TableManager::AllChapterNames()[0].ChapName(), "標題");
}

TEST_F(TableManagerTest, AShortTextArrayIsAClearError) {
    BootData();
    UseTables(R"({"buildingStrings": [{"id": 305, "objectName": ["香油錢箱"], "info": [], "content": []}]})");
    CreateTables();
    const BuildingStringData& row = TableManager::GetBuilgingStringsData(305);
    EXPECT_EQ(row.ObjectName(), "香油錢箱");
    Zentrok::Engine::ChangeLanguage(2);
    try {
        (void)row.ObjectName();
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), "building text 305 objectName has 1 texts and none for language 2");
    }
}

TEST_F(TableManagerTest, BadDocumentsFailTheLoadNamingTheAsset) {
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {"{\"buildings\": [", "table asset 'tables' is not valid JSON"},
        {"[]", "table asset 'tables' must be an object"},
        {R"({"buildings": [{"id": "three"}]})", "member 'buildings[0].id'"},
        {R"({"buildings": [{"id": 12000, "progress": 1}]})", "building id 12000 is outside 0 to 9999"},
        // The record stores the worn cloth by its number.
        {R"({"catClothes": [{"id": "0a", "type": 0}]})", "table clothes: cloth id '0a' is not a number"},
        {R"({"pimoClothes": [{"id": "", "type": 0}]})", "table clothes: cloth id '' is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        BootData();
        UseTables(c.document);
        CreateTables();
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.message));
        EXPECT_TRUE(TableManager::Buildings().empty());
    }
    BootData();
    Prefab bare("TableManager", [](GameObject& root) { root.AddComponent<TableManager>(); });
    Instantiate(bare);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "pimoTalkJson is not set"));
}

TEST_F(TableManagerTest, AQuestTableThatNoPageCouldPlayFailsTheLoadNamingPageAndRow) {
    auto row = [](const char* key, const char* type, const char* target) {
        return std::string(R"({"key": ")") + key + R"(", "type": ")" + type + R"(", "target": ")" + target +
               R"(", "value": 1, "award": 1, "info": ["t", "t", "t"]})";
    };
    struct Case {
        std::vector<std::string> rows;
        const char* message;
    };
    const Case cases[] = {
        {{row("1-1", "bubble", ""), row("1-1", "Bubble", "")},
         "questList[1] (page 1-1): unknown quest type \"Bubble\""},
        {{row("1-2", "construction", "30x")}, "questList[0] (page 1-2): a construction quest needs a whole number"},
        {{row("1-2", "dressup", "")}, "questList[0] (page 1-2): a dressup quest needs a whole number"},
        {{row("1-2", "photo_bu", "+302")}, "questList[0] (page 1-2): a photo_bu quest needs a whole number"},
        {{row("9-1", "bubble", "")}, "questList[0] (page 9-1): the page key must be 1-1 to 8-5"},
        {{row("1-6", "bubble", "")}, "(page 1-6): the page key must be"},
        {{row("01-1", "bubble", "")}, "(page 01-1): the page key must be"},
        {{row("3-3", "bubble", ""), row("3-3", "money", ""), row("3-3", "check", ""), row("3-3", "special", "open"),
          row("3-3", "special", "tapGod"), row("3-3", "believer", "ghost")},
         "questList[5] (page 3-3): the page has more than 5 quests"},
        {{row("2-1", "believer", "ghost"), row("2-2", "believer", "ghost"), row("2-1", "believer", "ghost")},
         "questList[2] (page 2-1): type \"believer\" with target \"ghost\" is already on the page"},
    };
    for (const Case& c : cases) {
        std::string rows;
        for (const std::string& r : c.rows) {
            rows += (rows.empty() ? "" : ", ") + r;
        }
        SCOPED_TRACE(rows);
        BootData();
        UseTables(R"({"questList": [)" + rows + "]}");
        CreateTables();
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.message));
        EXPECT_FALSE(TableManager::HasInstance() && !TableManager::Quest().empty());
    }
    // Five quests, numeric targets, the same type with another target and the test page all load.
    BootData();
    UseTables(R"({"questList": [)" + row("0-0", "bubble", "") + ", " + row("8-5", "construction", "-3") + ", " +
              row("8-5", "believer", "ghost") + ", " + row("8-5", "believer", "farmer") + ", " +
              row("8-5", "special", "whatever") + ", " + row("8-5", "photo_bu", "302") + "]}");
    CreateTables();
    ASSERT_TRUE(TableManager::HasInstance());
    EXPECT_EQ(TableManager::Quest().at("8-5").size(), 5u);
}

TEST_F(TableManagerTest, NoTablesIsANullReference) {
    BootData();
    EXPECT_FALSE(TableManager::HasInstance());
    EXPECT_THROW(TableManager::Buildings(), NullReferenceError);
    CreateTables();
    EXPECT_TRUE(TableManager::HasInstance());
    EXPECT_EQ(TableManager::Instance().gameObject().name, "Table Manager");
}

} // namespace
