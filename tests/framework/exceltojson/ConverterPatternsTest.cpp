#include "framework/exceltojson/ConverterPatterns.h"
#include "framework/exceltojson/SheetBuilder.h"

#include "platform/text/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zentrok::ExcelToJson::CellDefinition;
using Zentrok::ExcelToJson::ConverterPatterns;
using Zentrok::ExcelToJson::SheetBuilder;

// The expected values are what an engine that keeps every capture of the repeated `field` group gives for
// the original patterns; the patterns here capture the path once and split it.
TEST(ConverterPatternsTest, DefinitionsMatchTheRepeatedGroupCaptures) {
    struct Case {
        const char* text;
        std::vector<CellDefinition> expected; // in text order, before sorting
    };
    const std::vector<Case> cases = {
        {"name = 0", {{{"name"}, 0, 0, false}}},
        {"stats.hp : 3", {{{"stats", "hp"}, 3, 3, false}}},
        {"skill = 4-6", {{{"skill"}, 4, 6, true}}},
        {"tags = 7-*", {{{"tags"}, 7, CellDefinition::OpenEnd, true}}},
        {"tags = 7?", {{{"tags"}, 7, CellDefinition::OpenEnd, true}}},
        {"tags = 7|", {{{"tags"}, 7, CellDefinition::OpenEnd, true}}},
        {"tags=7*", {{{"tags"}, 7, CellDefinition::OpenEnd, true}}},
        {"a = 3-3", {{{"a"}, 3, 3, true}}},
        {"a = 3 - 5", {{{"a"}, 3, 5, true}}},
        {"a = 3 4", {{{"a"}, 3, 3, false}}},
        {"a.b.c_2:10-12", {{{"a", "b", "c_2"}, 10, 12, true}}},
        {"a.b. = 1", {{{"a", "b"}, 1, 1, false}}},
        {"_x = 1", {{{"_x"}, 1, 1, false}}},
        {"name = 0, stats.hp : 3, skill = 4-6, tags = 7-*",
         {{{"name"}, 0, 0, false},
          {{"stats", "hp"}, 3, 3, false},
          {{"skill"}, 4, 6, true},
          {{"tags"}, 7, CellDefinition::OpenEnd, true}}},
        {"9lives = 1; hp2 = 2 (junk) 3d.x = 4",
         {{{"lives"}, 1, 1, false}, {{"hp2"}, 2, 2, false}, {{"d", "x"}, 4, 4, false}}},
        {"a = 1-99999999999", {{{"a"}, 1, CellDefinition::OpenEnd, true}}},
        {"名前 = 1, a =", {}},
        // Long words that are no field must not make the search give up.
        {"id = 0 (see character_sheet_reference), hp = 1", {{{"id"}, 0, 0, false}, {{"hp"}, 1, 1, false}}},
        {"abcdefghijklmnopqrstuvwxyz_abcdefghijklmnopqrstuvwxyz.more_words_here x = 2", {{{"x"}, 2, 2, false}}},
        {"a.bcdefghijklmnopqrstuvwxyz0123456789_long = 3-4",
         {{{"a", "bcdefghijklmnopqrstuvwxyz0123456789_long"}, 3, 4, true}}},
    };
    const platform::Regex pattern(ConverterPatterns::Definition);
    for (const Case& c : cases) {
        std::vector<CellDefinition> found;
        for (const auto& match : pattern.Matches(c.text)) {
            found.push_back(SheetBuilder::ColumnDefinitionGroupWith({match}).at(0));
        }
        EXPECT_EQ(found, c.expected) << c.text;
    }
}

TEST(ConverterPatternsTest, PathsOfAnyLengthMatchInLinearTime) {
    const std::string word(20000, 'w');
    const std::string dotted = [] {
        std::string text;
        for (int i = 0; i < 2000; ++i) {
            text += "ab1.";
        }
        return text;
    }();
    const platform::Regex definition(ConverterPatterns::Definition);
    EXPECT_TRUE(definition.Matches(word + " and " + dotted + " then").empty());
    auto found = definition.Matches(word + " " + dotted + "end = 5");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(ConverterPatterns::SplitPath(found[0].Group("path")).size(), 2001u);
    const platform::Regex header(ConverterPatterns::SheetHeader);
    EXPECT_EQ(ConverterPatterns::SplitPath(header.Search("#M = " + dotted + "x*")->Group("path")).size(), 2001u);
    EXPECT_EQ(ConverterPatterns::SplitPath(header.Search("#M = " + word + "*")->Group("path")),
              std::vector<std::string>{word});
}

TEST(ConverterPatternsTest, DefinitionsSortByEndKeepingTextOrderForEqualEnds) {
    const platform::Regex pattern(ConverterPatterns::Definition);
    auto group = SheetBuilder::ColumnDefinitionGroupWith(pattern.Matches("z = 0-*, b = 5, a = 5, c = 1-2, d = 0"));
    std::vector<std::string> order;
    for (const auto& definition : group) {
        order.push_back(definition.FieldName());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"d", "c", "b", "a", "z"}));
}

TEST(ConverterPatternsTest, SheetHeadersMatchTheRepeatedGroupCaptures) {
    struct Case {
        const char* text;
        const char* id;
        std::vector<std::string> path;
        bool star;
    };
    const std::vector<Case> cases = {
        {"#Sample = data.groups*", "#Sample", {"data", "groups"}, true},
        {"#Sample=data.groups*", "#Sample", {"data", "groups"}, true},
        {"#M = a.b.c", "#M", {"a", "b", "c"}, false},
        {"#Character = characters", "#Character", {"characters"}, false},
        {"#角色 = heroes.all", "#角色", {"heroes", "all"}, false},
        {"note: #M =  rows.* tail", "#M", {"rows"}, true},
    };
    const platform::Regex pattern(ConverterPatterns::SheetHeader);
    for (const Case& c : cases) {
        auto match = pattern.Search(c.text);
        ASSERT_TRUE(match) << c.text;
        EXPECT_EQ(match->Group("id"), c.id) << c.text;
        EXPECT_EQ(ConverterPatterns::SplitPath(match->Group("path")), c.path) << c.text;
        EXPECT_EQ(match->Has("star"), c.star) << c.text;
    }
    EXPECT_FALSE(pattern.IsMatch("#M"));
    EXPECT_FALSE(pattern.IsMatch("M = rows"));
    EXPECT_FALSE(pattern.IsMatch("#M = 9rows"));
}

TEST(ConverterPatternsTest, TheLooserModelIdPatternTakesTheWholeUnspacedHeader) {
    const platform::Regex modelId(ConverterPatterns::ModelId);
    EXPECT_EQ(modelId.Search("#Sample=data.groups*")->Group("id"), "#Sample=data.groups*");
    EXPECT_EQ(modelId.Search("  #Sample = data.groups*")->Group("id"), "#Sample");
    // Unicode white space ends the id as well.
    EXPECT_EQ(modelId.Search("#Sample\xE3\x80\x80= x")->Group("id"), "#Sample");
}
