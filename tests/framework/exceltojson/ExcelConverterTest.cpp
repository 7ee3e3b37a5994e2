#include "framework/exceltojson/ExcelConverter.h"
#include "framework/exceltojson/ConversionError.h"
#include "framework/exceltojson/ExcelToJsonUtils.h"

#include "tests/framework/exceltojson/support/WorkbookFiles.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace ExcelToJsonTest;
using nlohmann::ordered_json;
using Zentrok::ExcelToJson::ConversionError;
using Zentrok::ExcelToJson::ExcelConverter;
using Zentrok::ExcelToJson::ExcelToJsonUtils;

namespace {

// A workbook with one definitions sheet holding the given models.
WorkbookPlan WithModels(const std::vector<std::pair<std::string, std::string>>& models) {
    WorkbookPlan plan;
    PlanSheet& definitions = plan.AddSheet("Definitions");
    definitions.Row(0, {"Model", "Definition"});
    int row = 1;
    for (const auto& [id, text] : models) {
        definitions.Row(row++, {id, text});
    }
    return plan;
}

class ExcelConverterTest : public ::testing::TestWithParam<Format> {
protected:
    ordered_json Convert(const WorkbookPlan& plan) {
        return ordered_json::parse(ExcelToJsonUtils::GenerateJsonWith(WriteWorkbook(plan, GetParam(), dir)));
    }
    std::string ConversionFailure(const WorkbookPlan& plan) {
        auto path = WriteWorkbook(plan, GetParam(), dir);
        try {
            ExcelConverter converter(path);
            ADD_FAILURE() << "converted: " << converter.LoadJson();
        } catch (const ConversionError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            return message;
        }
        return {};
    }

    TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(BothFormats, ExcelConverterTest, ::testing::Values(Format::Xlsx, Format::Xls),
                         [](const auto& format) { return std::string(Extension(format.param)); });

} // namespace

TEST_P(ExcelConverterTest, SingleFieldsTakeColumnsInDefinitionOrderAndArraysTheirRuns) {
    // Sorted by end: b (1), a (2), c = 2-4 (4), d (9); d takes the column right after the array.
    WorkbookPlan plan = WithModels({{"#M", "a = 2, b = 1, c = 2-4, d = 9"}});
    plan.AddSheet("Data")
        .Text(0, 0, "#M = rows")
        .Row(1, {"h0", "h1", "h2", "h3", "h4", "h5"})
        .Row(2, {"x", "y", "z", "p", "q", "r"});
    ordered_json rows = Convert(plan).at("rows");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].dump(), R"({"b":"x","a":"y","c":["z","p","q"],"d":"r"})");
}

TEST_P(ExcelConverterTest, EqualEndsKeepTheirTextOrder) {
    WorkbookPlan plan = WithModels({{"#M", "second = 0, first = 0, third = 0"}});
    plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a", "b", "c"}).Row(2, {"1", "2", "3"});
    EXPECT_EQ(Convert(plan).at("rows")[0].dump(), R"({"second":"1","first":"2","third":"3"})");
}

TEST_P(ExcelConverterTest, AnArrayWithoutAReachableEndTakesEveryLaterColumn) {
    for (const char* definition :
         {"id = 0, a = 1-1", "id = 0, a = 1-*", "id = 0, a = 1?", "id = 0, a = 1|", "id = 0, a = 1-99999999999"}) {
        WorkbookPlan plan = WithModels({{"#M", definition}});
        plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"id", "a", "b", "c"}).Row(2, {"k", "1", "2", "3"});
        EXPECT_EQ(Convert(plan).at("rows")[0].dump(), R"({"id":"k","a":["1","2","3"]})") << definition;
    }
}

TEST_P(ExcelConverterTest, EmptyCellsGiveEmptyTextsAndEveryFieldIsPresent) {
    WorkbookPlan plan = WithModels({{"#M", "a = 0, b = 1, c = 2-3"}});
    plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a", "b", "c", "c"}).Row(2, {"", "", "", "x"});
    EXPECT_EQ(Convert(plan).at("rows")[0].dump(), R"({"a":"","b":"","c":["","x"]})");
}

TEST_P(ExcelConverterTest, SheetsWithOneDestinationConcatenateInSheetOrder) {
    WorkbookPlan plan = WithModels({{"#M", "id = 0"}});
    plan.AddSheet("One").Text(0, 0, "#M = items").Row(1, {"id"}).Row(2, {"a"}).Row(3, {"b"});
    plan.AddSheet("Two").Text(0, 0, "#M = items").Row(1, {"id"}).Row(2, {"c"});
    plan.AddSheet("Keyed").Text(0, 0, "#M = items*").Row(1, {"id"}).Row(2, {"d"});
    EXPECT_EQ(Convert(plan).dump(),
              R"({"items":[{"id":"a"},{"id":"b"},{"id":"c"},{"key":"Keyed","entity":[{"id":"d"}]}]})");
}

TEST_P(ExcelConverterTest, ATildeHeaderCellEndsTheUsableColumns) {
    WorkbookPlan plan = WithModels({{"#M", "a = 0, b = 1, c = 2, d = 3"}});
    plan.AddSheet("Data")
        .Text(0, 0, "#M = rows")
        .Row(1, {"a", "b", "c", "d", " ~notes", "e"})
        .Row(2, {"1", "2", "3", "4", "not read", "nor this"});
    EXPECT_EQ(Convert(plan).at("rows")[0].dump(), R"({"a":"1","b":"2","c":"3","d":"4"})");
}

TEST_P(ExcelConverterTest, SheetsNamedWithHashOrTildeAreSkipped) {
    WorkbookPlan plan = WithModels({{"#M", "id = 0"}});
    plan.AddSheet("#Notes").Text(0, 0, "free text, not a header");
    plan.AddSheet("~Old").Text(0, 0, "#Missing = nowhere").Row(2, {"x"});
    plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"id"}).Row(2, {"kept"});
    EXPECT_EQ(Convert(plan).dump(), R"({"rows":[{"id":"kept"}]})");
}

TEST_P(ExcelConverterTest, DottedPathsBuildNestedObjects) {
    WorkbookPlan plan = WithModels({{"#M", "id = 0, stats.base.hp : 1, stats.mp = 2"}});
    plan.AddSheet("Data").Text(0, 0, "#M = a.b.c").Row(1, {"id", "hp", "mp"}).Row(2, {"k", "10", "5"});
    plan.AddSheet("More").Text(0, 0, "#M = a.d").Row(1, {"id"}).Row(2, {"j"});
    EXPECT_EQ(Convert(plan).dump(), R"({"a":{"b":{"c":[{"id":"k","stats":{"base":{"hp":"10"},"mp":"5"}}]},)"
                                    R"("d":[{"id":"j"}]}})");
}

TEST_P(ExcelConverterTest, TheModelIdComesFromTheSheetHeader) {
    // The looser model-id pattern would take "#Sample=data.groups*" whole as the id.
    WorkbookPlan plan = WithModels({{"#Sample", "id = 0"}});
    plan.AddSheet("Forest").Text(0, 0, "  #Sample=data.groups*").Row(1, {"id"}).Row(2, {"s1"});
    EXPECT_EQ(Convert(plan).dump(), R"({"data":{"groups":[{"key":"Forest","entity":[{"id":"s1"}]}]}})");
}

TEST_P(ExcelConverterTest, BlankRowsAreSkippedAndLaterRowsStillRead) {
    WorkbookPlan plan = WithModels({{"#M", "id = 0, n = 1"}});
    plan.AddSheet("Data")
        .Text(0, 0, "#M = rows")
        .Row(1, {"id", "n"})
        .Row(2, {"a", "1"})
        .Blank(3, 0)
        .Text(4, 1, " \xE3\x80\x80")
        .Row(6, {"b", "2"})
        .Row(9, {"c"})
        .Text(10, 5, "outside the usable columns");
    EXPECT_EQ(Convert(plan).dump(), R"({"rows":[{"id":"a","n":"1"},{"id":"b","n":"2"},{"id":"c","n":""}]})");
}

TEST_P(ExcelConverterTest, AGapInTheHeaderRowDoesNotShiftColumns) {
    WorkbookPlan plan = WithModels({{"#M", "a = 0, b = 1, c = 2, d = 3"}});
    plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a", "", "", "d"}).Row(2, {"1", "2", "3", "4"});
    EXPECT_EQ(Convert(plan).at("rows")[0].dump(), R"({"a":"1","b":"2","c":"3","d":"4"})");

    // A "~" after a gap still ends the columns at its own position.
    WorkbookPlan tilde = WithModels({{"#M", "a = 0, b = 1, c = 2"}});
    tilde.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a", "", "", "~x"}).Row(2, {"1", "2", "3", "4"});
    EXPECT_EQ(Convert(tilde).at("rows")[0].dump(), R"({"a":"1","b":"2","c":"3"})");
}

TEST_P(ExcelConverterTest, DefinitionsSheetSkipsBlankRowsAndKeepsTheLastOfARepeatedModel) {
    WorkbookPlan plan;
    plan.AddSheet("Definitions")
        .Row(0, {"#Header", "row 0 is never read"})
        .Row(1, {"#M", "old = 0"})
        .Row(4, {" #M\xC2\xA0", "id = 0, n = 1"});
    plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"id", "n"}).Row(2, {"x", "y"});
    EXPECT_EQ(Convert(plan).dump(), R"({"rows":[{"id":"x","n":"y"}]})");
}

TEST_P(ExcelConverterTest, EmptySheetsAreSkipped) {
    WorkbookPlan plan = WithModels({{"#M", "id = 0"}});
    plan.AddSheet("Sheet2");
    plan.AddSheet("Sheet3").Blank(0, 0).Text(2, 2, "   ");
    EXPECT_EQ(Convert(plan).dump(), "{}");
}

TEST_P(ExcelConverterTest, CellsShowAsTheSpreadsheetShowsThem) {
    WorkbookPlan plan = WithModels({{"#M", "v = 0-*"}});
    plan.AddSheet("Data")
        .Text(0, 0, "#M = rows")
        .Row(1, {"v", "v", "v", "v", "v", "v", "v", "v", "v", "v", "v"})
        .Number(2, 0, 3)
        .Number(2, 1, -0.1 - 0.2)
        .Number(2, 2, 1234567.891, "#,##0.00")
        .Number(2, 3, 0.075, "0.0%")
        .Number(2, 4, 45298.5, "yyyy/mm/dd hh:mm")
        .NumberBuiltin(2, 5, 45298.5, 22)
        .Boolean(2, 6, false)
        .Error(2, 7, "#REF!")
        .FormulaText(2, 8, "\"a\"&\"b\"", "ab")
        .FormulaNumber(2, 9, "2^40", 1099511627776.0)
        .Number(2, 10, 1e-300);
    EXPECT_EQ(Convert(plan).at("rows")[0].at("v").dump(),
              R"(["3","-0.3","1,234,567.89","7.5%","2024/01/07 12:00","2024-01-07 12:00:00","FALSE","#REF!","ab",)"
              R"("1099511627776","1E-300"])");
}

TEST_P(ExcelConverterTest, Date1904WorkbooksCountFrom1904) {
    WorkbookPlan plan = WithModels({{"#M", "when = 0"}});
    plan.date1904 = true;
    plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"when"}).NumberBuiltin(2, 0, 43836, 14);
    EXPECT_EQ(Convert(plan).at("rows")[0].at("when"), "2024-01-07");
}

TEST_P(ExcelConverterTest, OutputIsIndentedByTwoSpaces) {
    WorkbookPlan plan = WithModels({{"#M", "id = 0"}});
    plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"id"}).Row(2, {"é\"\\"});
    EXPECT_EQ(ExcelToJsonUtils::GenerateJsonWith(WriteWorkbook(plan, GetParam(), dir)),
              "{\n  \"rows\": [\n    {\n      \"id\": \"é\\\"\\\\\"\n    }\n  ]\n}");
}

TEST_P(ExcelConverterTest, ContentThatDoesNotFitItsDefinitionsFailsWithWhereAndWhy) {
    struct Case {
        std::string name;
        std::string definitions;
        std::string header;
        std::vector<std::string> columns;
        std::vector<std::string> row;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"missing model",
         "#Other|id = 0",
         "#M = rows",
         {"id"},
         {"x"},
         "sheet \"Data\": model #M named in cell A1 is not on the definitions sheet"},
        {"no definitions",
         "#M|nothing here",
         "#M = rows",
         {"id"},
         {"x"},
         "sheet \"Data\": model #M has no field definitions"},
        {"too many columns",
         "#M|a = 0, b = 1",
         "#M = rows",
         {"a", "b", "c"},
         {"1", "2", "3"},
         "sheet \"Data\", cell C3: model #M defines 2 fields, which are used up before this column"},
        {"array at the wrong column",
         "#M|a = 0, b = 2-3",
         "#M = rows",
         {"a", "b", "c", "d"},
         {"1", "2", "3", "4"},
         "sheet \"Data\", cell B3: array field b starts at column C, but its cells begin here"},
        {"field inside a text",
         "#M|a = 0, a.b = 1",
         "#M = rows",
         {"a", "b"},
         {"1", "2"},
         "sheet \"Data\", cell B3: field a.b would go inside the text \"1\""},
        {"not a header",
         "#M|a = 0",
         "Monsters",
         {"a"},
         {"1"},
         "sheet \"Data\": cell A1 \"Monsters\" is not a sheet header such as \"#Model = path\""},
        {"header without a path",
         "#M|a = 0",
         "#M",
         {"a"},
         {"1"},
         "sheet \"Data\": cell A1 \"#M\" names model #M but no destination; write it as \"#M = path\""},
        {"no column header",
         "#M|a = 0",
         "#M = rows",
         {},
         {"1"},
         "sheet \"Data\": row 2, the column header, has no column names, so row 3 cannot be read"},
        {"start too large",
         "#M|a = 99999999999",
         "#M = rows",
         {"a"},
         {"1"},
         "sheet \"Definitions\", cell B2, model #M: definition \"a = 99999999999\" starts at column 99999999999, "
         "which is too large"},
    };
    for (const Case& c : cases) {
        std::size_t bar = c.definitions.find('|');
        WorkbookPlan plan = WithModels({{c.definitions.substr(0, bar), c.definitions.substr(bar + 1)}});
        plan.AddSheet("Data").Text(0, 0, c.header).Row(1, c.columns).Row(2, c.row);
        std::string message = ConversionFailure(plan);
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
    }
}

TEST_P(ExcelConverterTest, ADestinationThatIsNotAnArrayFails) {
    WorkbookPlan plan = WithModels({{"#M", "id = 0"}});
    plan.AddSheet("One").Text(0, 0, "#M = a.b").Row(1, {"id"}).Row(2, {"x"});
    plan.AddSheet("Two").Text(0, 0, "#M = a").Row(1, {"id"}).Row(2, {"y"});
    EXPECT_NE(ConversionFailure(plan).find("sheet \"Two\": destination a: it already holds an object, not an array"),
              std::string::npos);

    WorkbookPlan deeper = WithModels({{"#M", "id = 0"}});
    deeper.AddSheet("One").Text(0, 0, "#M = a").Row(1, {"id"}).Row(2, {"x"});
    deeper.AddSheet("Two").Text(0, 0, "#M = a.b").Row(1, {"id"}).Row(2, {"y"});
    EXPECT_NE(ConversionFailure(deeper).find("sheet \"Two\": destination a.b: its parent holds an array"),
              std::string::npos);
}

// Texts that are not UTF-8 (a writer's mistake a spreadsheet program lets through) fail with the cell.
TEST(ExcelConverterUtf8Test, TextsThatAreNotUtf8NameTheFileTheSheetAndTheCell) {
    struct Case {
        std::string name;
        std::string definition;
        std::string header;
        std::string cell;
        std::string expected;
    };
    const std::string bad = "\xC3\x28";
    const std::vector<Case> cases = {
        {"definition", "id = 0, name = 1 " + bad, "#M = rows", "x", "sheet \"Definitions\", cell B2"},
        {"sheet header", "id = 0, name = 1", "#M = rows " + bad, "x", "sheet \"Data\", cell A1"},
        {"data cell", "id = 0, name = 1", "#M = rows", "x" + bad, "sheet \"Data\", cell B3"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // The writer escapes nothing in shared strings, so the bytes go into the part as they are.
        WorkbookPlan plan = WithModels({{"#M", c.definition}});
        plan.AddSheet("Data").Text(0, 0, c.header).Row(1, {"id", "name"}).Row(2, {"k", c.cell});
        const auto path = dir / "utf8.xlsx";
        XlsxWriter::Write(plan, path);
        try {
            std::string json = ExcelToJsonUtils::GenerateJsonWith(path);
            ADD_FAILURE() << c.name << " converted: " << json;
        } catch (const ConversionError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("cannot convert " + path.string()), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find("is not valid UTF-8"), std::string::npos) << c.name << ": " << message;
        }
    }
}

// The document is written straight from the cells; it must be byte for byte what the JSON library writes
// for the same values, whatever the nesting, the keyed form, the empty arrays and the escapes.
TEST_P(ExcelConverterTest, TheWrittenDocumentIsWhatTheJsonLibraryWrites) {
    WorkbookPlan plan = WithModels({{"#A", "id = 0, stats.hp = 1, stats.deep.x = 2, tags = 3-4, more = 5-*"},
                                    {"#B", "key = 0, over = 1, over = 2"}});
    plan.AddSheet("First")
        .Text(0, 0, "#A = data.items")
        .Row(1, {"id", "hp", "x", "t", "t", "m", "m"})
        .Row(2, {"a\tb\x01\x1F\x7F", "line\nbreak", "quote\"back\\slash", "", "\xE5\x8B\x87", "\xF0\x9F\x90\x87"})
        .Row(4, {"", "", "", "", "", "", "late"});
    plan.AddSheet("Keyed").Text(0, 0, "#B = data.groups*").Row(1, {"k", "o", "o"}).Row(2, {"1", "2", "3"});
    plan.AddSheet("Empty keyed").Text(0, 0, "#B = data.groups*").Row(1, {"k", "o", "o"});
    plan.AddSheet("Empty").Text(0, 0, "#B = other.none").Row(1, {"k"});
    plan.AddSheet("Second").Text(0, 0, "#A = data.items").Row(1, {"id"}).Row(2, {"b"}).Row(3, {"c"});
    const std::string written = ExcelToJsonUtils::GenerateJsonWith(WriteWorkbook(plan, GetParam(), dir));
    EXPECT_EQ(written, ordered_json::parse(written).dump(2));
    ordered_json document = ordered_json::parse(written);
    EXPECT_EQ(document.at("data").at("items").size(), 4u);
    EXPECT_EQ(document.at("data").at("groups").dump(),
              R"([{"key":"Keyed","entity":[{"key":"1","over":"3"}]},{"key":"Empty keyed","entity":[]}])");
    EXPECT_EQ(document.at("other").dump(), R"({"none":[]})");
    EXPECT_EQ(document.at("data").at("items")[1].at("more").dump(), R"(["","late"])");
}

// A dotted path of thousands of levels (a few kilobytes of workbook) would nest the document as deep and
// write gigabytes of indentation: past the bound it fails where it stands.
TEST_P(ExcelConverterTest, PathsPastTheLevelBoundFailAtTheirCell) {
    auto path = [](int levels) {
        std::string dotted = "f";
        for (int i = 1; i < levels; ++i) {
            dotted += ".f";
        }
        return dotted;
    };
    WorkbookPlan deepest = WithModels({{"#M", path(64) + " = 0"}});
    deepest.AddSheet("Data").Text(0, 0, "#M = " + path(64)).Row(1, {"id"}).Row(2, {"x"});
    ordered_json document = Convert(deepest);
    const ordered_json* node = &document;
    for (int i = 0; i < 64; ++i) {
        node = &(i < 63 ? node->at("f") : node->at("f").at(0));
    }
    for (int i = 0; i < 63; ++i) {
        node = &node->at("f");
    }
    EXPECT_EQ(node->at("f"), "x");

    struct Case {
        std::string definition;
        std::string header;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {path(65) + " = 0", "#M = rows", "sheet \"Definitions\", cell B2, model #M: the field path f.f.f"},
        {"a = 0, " + path(16000) + " = 1", "#M = rows", "has 16000 levels, more than the 64 a path may have"},
        {"id = 0", "#M = " + path(65), "sheet \"Data\", cell A1: the destination f.f.f"},
        {"id = 0", "#M = " + path(5000), "has 5000 levels, more than the 64 a path may have"},
    };
    for (const Case& c : cases) {
        WorkbookPlan plan = WithModels({{"#M", c.definition}});
        plan.AddSheet("Data").Text(0, 0, c.header).Row(1, {"a", "b"}).Row(2, {"x", "y"});
        std::string message = ConversionFailure(plan);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message.substr(0, 300);
        EXPECT_LT(message.size(), 400u);
    }
}

// A spreadsheet holds at most 32,767 characters (UTF-16 units) in a cell; a longer text fails at its cell,
// wherever the file keeps it.
TEST_P(ExcelConverterTest, ACellTextPastTheSpreadsheetLimitFailsAtItsCell) {
    const std::string rabbit = "\xF0\x9F\x90\x87"; // two UTF-16 units
    std::string longestRabbits;
    for (int i = 0; i < 16383; ++i) {
        longestRabbits += rabbit;
    }
    WorkbookPlan fits = WithModels({{"#M", "a = 0, b = 1"}});
    fits.AddSheet("Data")
        .Text(0, 0, "#M = rows")
        .Row(1, {"a", "b"})
        .Row(2, {std::string(32767, 'x'), longestRabbits + "y"});
    ordered_json document = Convert(fits);
    EXPECT_EQ(document.at("rows").at(0).at("a").get<std::string>().size(), 32767u);

    for (const std::string& text : {std::string(32768, 'x'), longestRabbits + "yz"}) {
        WorkbookPlan plan = WithModels({{"#M", "a = 0, b = 1"}});
        plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a", "b"}).Row(2, {"short", text});
        EXPECT_NE(ConversionFailure(plan).find(
                      "sheet \"Data\", cell B3: its text is longer than the 32767 characters a cell can hold"),
                  std::string::npos);
    }
}

// Texts of megabytes are dropped as they inflate, never held: the cell that shows one fails, one nobody shows
// costs nothing.
TEST(ExcelConverterOverlongTest, TextsOfMegabytesFailAtTheCellThatShowsThem) {
    TempDir dir;
    // Past the size from which a part inflates on a second thread, too.
    const std::string huge(5u << 20, 'h');
    for (bool inlineStrings : {false, true}) {
        WorkbookPlan plan = WithModels({{"#M", "a = 0, b = 1"}});
        plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a", "b"}).Row(2, {"ok", "ok"}).Row(3, {"x", huge});
        XlsxOptions options;
        options.inlineStrings = inlineStrings;
        const auto path = dir / "huge.xlsx";
        XlsxWriter::Write(plan, path, options);
        try {
            ExcelConverter converter(path);
            ADD_FAILURE() << "converted";
        } catch (const ConversionError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("cannot convert " + path.string() + ": sheet \"Data\", cell B4: its text is longer"),
                      std::string::npos)
                << message;
        }
    }
    WorkbookPlan unused = WithModels({{"#M", "a = 0"}});
    unused.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a"}).Row(2, {"ok"});
    unused.AddSheet("~Notes").Text(0, 0, huge);
    XlsxWriter::Write(unused, dir / "unused.xlsx");
    EXPECT_EQ(ordered_json::parse(ExcelToJsonUtils::GenerateJsonWith(dir / "unused.xlsx")).dump(),
              R"({"rows":[{"a":"ok"}]})");
}

// Streamed in pieces, the document is byte for byte the whole text; a text that cannot be written is found
// before the first piece goes out.
TEST(ExcelConverterStreamTest, PiecesMakeTheWholeTextAndARefusedDocumentSendsNone) {
    TempDir dir;
    WorkbookPlan plan = WithModels({{"#M", "id = 0, name = 1"}});
    PlanSheet& sheet = plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"id", "name"});
    for (int row = 2; row < 40000; ++row) {
        sheet.Row(row, {"u" + std::to_string(row), "a somewhat long name to fill the pieces"});
    }
    XlsxWriter::Write(plan, dir / "big.xlsx");
    ExcelConverter converter(dir / "big.xlsx");
    std::string streamed;
    int pieces = 0;
    converter.WriteJson([&](std::string_view piece) {
        streamed += piece;
        ++pieces;
    });
    EXPECT_EQ(streamed, converter.LoadJson());
    EXPECT_GT(pieces, 1);

    sheet.Row(40000, {"last", "\xC3\x28"});
    XlsxWriter::Write(plan, dir / "bad.xlsx");
    std::string sent;
    try {
        ExcelConverter(dir / "bad.xlsx").WriteJson([&](std::string_view piece) { sent += piece; });
        ADD_FAILURE() << "converted";
    } catch (const ConversionError& error) {
        EXPECT_NE(std::string(error.what()).find("sheet \"Data\", cell B40001: the text is not valid UTF-8"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(sent, "");
}
