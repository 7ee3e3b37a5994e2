#include "framework/exceltojson/XlsxWorkbook.h"
#include "framework/exceltojson/CellFormatter.h"
#include "framework/exceltojson/WorkbookError.h"

#include "tests/framework/exceltojson/support/FileText.h"
#include "tests/framework/exceltojson/support/ReadHelpers.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

using namespace ExcelToJsonTest;
using Zentrok::ExcelToJson::Cell;
using Zentrok::ExcelToJson::CellFormatter;
using Zentrok::ExcelToJson::ReadLimits;
using Zentrok::ExcelToJson::WorkbookError;
using Zentrok::ExcelToJson::XlsxWorkbook;
using Reason = WorkbookError::Reason;

namespace {

const std::string Main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

std::string SheetXml(const std::string& sheetData, const std::string& prefix = "") {
    std::string p = prefix.empty() ? "" : prefix + ":";
    std::string ns = prefix.empty() ? " xmlns=\"" + Main + "\"" : " xmlns:" + prefix + "=\"" + Main + "\"";
    return "<?xml version=\"1.0\"?><" + p + "worksheet" + ns + "><" + p + "sheetData>" + sheetData + "</" + p +
           "sheetData></" + p + "worksheet>";
}

WorkbookPlan OneSheet() {
    WorkbookPlan plan;
    plan.AddSheet("Data").Text(0, 0, "hello");
    return plan;
}

} // namespace

TEST(XlsxWorkbookTest, StringsJoinRichRunsSkipPhoneticRunsAndDecodeEscapes) {
    WorkbookPlan plan;
    plan.AddSheet("Data")
        .Rich(0, 0, {"bold ", "and ", "plain"})
        .Text(0, 1, "  spaced  ")
        .Text(0, 2, "line\r\nbreak")
        .Text(0, 3, "a_x005F_x0041_b")
        .Text(0, 4, "<&>\"")
        .Text(0, 5, " ");
    TempDir dir;
    for (bool inlineStrings : {false, true}) {
        XlsxOptions options;
        options.inlineStrings = inlineStrings;
        XlsxWriter::Write(plan, dir / "strings.xlsx", options);
        auto shown = ShownTexts(XlsxWorkbook(dir / "strings.xlsx", {}));
        EXPECT_EQ(shown["0:0"], "bold and plain");
        EXPECT_EQ(shown["0:1"], "  spaced  ");
        // The writer escapes the carriage return as _x000D_; the XML parser turns a raw CR LF into LF.
        EXPECT_EQ(shown["0:2"], "line\r\nbreak");
        EXPECT_EQ(shown["0:3"], "a_x005F_x0041_b");
        EXPECT_EQ(shown["0:4"], "<&>\"");
        EXPECT_EQ(shown["0:5"], " ");
    }
}

TEST(XlsxWorkbookTest, CellTypesReferencesAndStyles) {
    std::string cells =
        "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c><c r=\"B1\" t=\"e\"><v>#VALUE!</v></c>"
        "<c r=\"C1\" t=\"d\"><v>2024-01-07T18:30:00Z</v></c><c r=\"D1\" t=\"d\" s=\"1\"><v>2024-01-07</v></c>"
        "<c r=\"E1\" t=\"str\"><f>A1</f><v>cached</v></c><c r=\"F1\"><f>1+1</f></c><c r=\"G1\" s=\"2\"><v>1.5E-3</v>"
        "</c><c r=\"H1\" t=\"str\"><v>_x0041__x4E2D__xD83D__xDC07_</v></c><c r=\"AA1\" t=\"n\"><v> 42 </v></c></row>"
        "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E2\"><v>5</v></c><c><v>6</v></c></row>"
        "<row r=\"10\" spans=\"1:2\"><c r=\"B10\" s=\"9\"><v>3</v></c></row>"
        // Formulas some writers cannot compute: an empty cached value, like no cached value, shows nothing.
        "<row r=\"11\"><c r=\"A11\"><f>1+2</f><v></v></c><c r=\"B11\" t=\"str\"><f>A1</f><v/></c>"
        "<c r=\"C11\" t=\"b\"><f>TRUE()</f><v></v></c></row>";
    std::string styles = "<styleSheet xmlns=\"" + Main +
                         "\"><numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"0.0%\"/></numFmts>"
                         "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"15\"/><xf numFmtId=\"170\"/>"
                         "</cellXfs></styleSheet>";
    XlsxOptions options;
    options.parts["xl/worksheets/sheet1.xml"] = SheetXml(cells);
    options.parts["xl/styles.xml"] = styles;
    TempDir dir;
    XlsxWriter::Write(OneSheet(), dir / "types.xlsx", options);
    XlsxWorkbook workbook(dir / "types.xlsx", {});
    EXPECT_EQ(ShownTexts(workbook), (std::map<std::string, std::string>{
                                        {"0:0", "TRUE"},
                                        {"0:1", "#VALUE!"},
                                        {"0:2", "2024-01-07 18:30:00"},
                                        {"0:3", "7-Jan-24"},
                                        {"0:4", "cached"},
                                        {"0:6", "0.2%"},
                                        {"0:7", "A中\xF0\x9F\x90\x87"},
                                        {"0:26", "42"},
                                        {"1:0", "1"},
                                        {"1:1", "2"},
                                        {"1:4", "5"},
                                        {"1:5", "6"},
                                        {"9:1", "3"},
                                    }));
}

TEST(XlsxWorkbookTest, PrefixedElementsAndRelativeTargetsAreFollowed) {
    WorkbookPlan plan = OneSheet();
    XlsxOptions options;
    options.parts["_rels/.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"r\" Type=\"http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument\" "
        "Target=\"/book/main.xml\"/></Relationships>";
    options.parts["xl/workbook.xml"] = "";
    options.parts["book/main.xml"] = "<x:workbook xmlns:x=\"" + Main +
                                     "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                     "relationships\"><x:workbookPr date1904=\"true\"/><x:sheets><x:sheet "
                                     "name=\"Moved\" sheetId=\"1\" r:id=\"s1\"/></x:sheets></x:workbook>";
    options.parts["book/_rels/main.xml.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"s1\" Type=\"http://x/worksheet\" Target=\"../xl/./worksheets/sheet%201.xml\"/>"
        "<Relationship Id=\"ext\" Type=\"http://x/hyperlink\" Target=\"http://example.invalid/\" "
        "TargetMode=\"External\"/></Relationships>";
    options.parts["xl/worksheets/sheet 1.xml"] =
        SheetXml("<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>found</x:t></x:is></x:c></x:row>", "x");
    TempDir dir;
    XlsxWriter::Write(plan, dir / "moved.xlsx", options);
    XlsxWorkbook workbook(dir / "moved.xlsx", {});
    ASSERT_EQ(workbook.SheetCount(), 1u);
    EXPECT_EQ(workbook.SheetName(0), "Moved");
    EXPECT_TRUE(workbook.Date1904());
    EXPECT_EQ(ShownTexts(workbook)["0:0"], "found");
    // No styles part: every style is General.
    EXPECT_EQ(workbook.NumberFormat(3), "General");
}

TEST(XlsxWorkbookTest, DocumentTypeDeclarationsAreRefusedAndEntitiesNeverExpanded) {
    const std::string doctype = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY lol \"lol\"><!ENTITY ext SYSTEM "
                                "\"file:///etc/passwd\">]>";
    const std::vector<std::pair<std::string, Reason>> parts = {
        {"xl/sharedStrings.xml", Reason::Damaged},
        {"xl/worksheets/sheet1.xml", Reason::UnreadableSheet},
        {"xl/workbook.xml", Reason::Damaged},
    };
    TempDir dir;
    for (const auto& [part, reason] : parts) {
        XlsxOptions options;
        options.parts[part] = doctype + "<sst xmlns=\"" + Main + "\"><si><t>&ext;&lol;</t></si></sst>";
        XlsxWriter::Write(OneSheet(), dir / "doctype.xlsx", options);
        std::string message;
        EXPECT_EQ(ReadFailure<XlsxWorkbook>(dir / "doctype.xlsx", message), reason) << part;
        EXPECT_NE(message.find(part + ": it holds a document type declaration"), std::string::npos) << message;
    }
    // Without a declaration an unknown entity stays as written text: nothing is looked up.
    XlsxOptions plain;
    plain.parts["xl/sharedStrings.xml"] = "<sst xmlns=\"" + Main + "\"><si><t>&amp;ext;</t></si></sst>";
    XlsxWriter::Write(OneSheet(), dir / "plain.xlsx", plain);
    EXPECT_EQ(ShownTexts(XlsxWorkbook(dir / "plain.xlsx", {}))["0:0"], "&ext;");
}

TEST(XlsxWorkbookTest, InflationPastTheLimitsIsRefused) {
    WorkbookPlan plan;
    PlanSheet& sheet = plan.AddSheet("Big");
    for (int row = 0; row < 3000; ++row) {
        sheet.Number(row, 0, row).Number(row, 1, row * 2);
    }
    TempDir dir;
    XlsxWriter::Write(plan, dir / "big.xlsx");
    std::string message;

    ReadLimits perPart;
    perPart.entryBytes = 64 * 1024;
    EXPECT_EQ(ReadFailure<XlsxWorkbook>(dir / "big.xlsx", message, perPart), Reason::TooLarge);
    EXPECT_NE(message.find("part xl/worksheets/sheet1.xml inflates past 64 KiB, the limit for one part"),
              std::string::npos)
        << message;

    ReadLimits total;
    total.totalBytes = 100 * 1024;
    EXPECT_EQ(ReadFailure<XlsxWorkbook>(dir / "big.xlsx", message, total), Reason::TooLarge);
    EXPECT_NE(message.find("inflates past 100 KiB in all"), std::string::npos) << message;

    EXPECT_EQ(ReadFailure<XlsxWorkbook>(dir / "big.xlsx", message), NoFailure) << message;
}

TEST(XlsxWorkbookTest, DamagedPackagesSayWhatIsWrong) {
    struct Case {
        std::string name;
        std::string part;
        std::string content;
        Reason reason;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"bad sheet XML", "xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>", Reason::UnreadableSheet,
         "unreadable sheet \"Data\""},
        {"missing sheet part", "xl/worksheets/sheet1.xml", "", Reason::UnreadableSheet,
         "its part xl/worksheets/sheet1.xml is missing"},
        {"bad shared string index", "xl/worksheets/sheet1.xml",
         SheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>"), Reason::UnreadableSheet,
         "cell A1: shared string index \"7\" is not one of the 1 shared strings"},
        {"not a number", "xl/worksheets/sheet1.xml", SheetXml("<row r=\"1\"><c r=\"B2\"><v>abc</v></c></row>"),
         Reason::UnreadableSheet, "cell B2: \"abc\" is not a number"},
        {"bad reference", "xl/worksheets/sheet1.xml", SheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
         Reason::UnreadableSheet, "cell \"XFE1\": not a cell reference"},
        {"bad cell type", "xl/worksheets/sheet1.xml", SheetXml("<row><c t=\"zz\"><v>1</v></c></row>"),
         Reason::UnreadableSheet, "unknown cell type \"zz\""},
        {"bad date", "xl/worksheets/sheet1.xml", SheetXml("<row><c t=\"d\"><v>2024-02-30</v></c></row>"),
         Reason::UnreadableSheet, "\"2024-02-30\" is not a date the workbook can hold"},
        {"bad styles", "xl/styles.xml", "<styleSheet", Reason::Damaged, "part xl/styles.xml: XML error at byte"},
        {"no workbook part", "xl/workbook.xml", "", Reason::NotAWorkbook, "without a workbook part (xl/workbook.xml)"},
        {"not a workbook part", "xl/workbook.xml", "<document/>", Reason::NotAWorkbook, "is not a workbook but"},
        {"no sheets", "xl/workbook.xml", "<workbook><sheets/></workbook>", Reason::Damaged,
         "the workbook lists no sheets"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        XlsxOptions options;
        options.parts[c.part] = c.content;
        XlsxWriter::Write(OneSheet(), dir / "case.xlsx", options);
        std::string message;
        EXPECT_EQ(ReadFailure<XlsxWorkbook>(dir / "case.xlsx", message), c.reason) << c.name << ": " << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.name << ": " << message;
        EXPECT_NE(message.find((dir / "case.xlsx").string()), std::string::npos) << c.name << ": " << message;
    }
}

TEST(XlsxWorkbookTest, BrokenZipDataIsDamagedNeverACrash) {
    WorkbookPlan plan;
    PlanSheet& sheet = plan.AddSheet("Data");
    for (int row = 0; row < 200; ++row) {
        sheet.Text(row, 0, "text " + std::to_string(row)).Number(row, 1, row);
    }
    TempDir dir;
    XlsxWriter::Write(plan, dir / "good.xlsx");
    const std::string good = ReadFile(dir / "good.xlsx");
    std::string message;

    WriteFile(dir / "half.xlsx", good.substr(0, good.size() / 2));
    EXPECT_EQ(ReadFailure<XlsxWorkbook>(dir / "half.xlsx", message), Reason::Damaged) << message;
    EXPECT_NE(message.find("directory is missing or cut off"), std::string::npos) << message;

    std::mt19937 random(7);
    int failures = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = good;
        for (int k = 0; k < 4; ++k) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        WriteFile(dir / "fuzz.xlsx", damaged);
        if (ReadFailure<XlsxWorkbook>(dir / "fuzz.xlsx", message) != NoFailure) {
            ++failures;
            EXPECT_NE(message.find((dir / "fuzz.xlsx").string()), std::string::npos) << message;
        }
    }
    EXPECT_GT(failures, 100);
}

TEST(XlsxWorkbookTest, NumFmtsOverrideBuiltinIdsExceptTheRegionalDates) {
    WorkbookPlan plan;
    plan.AddSheet("Formats").NumberBuiltin(0, 0, 45298, 14).NumberBuiltin(0, 1, 45298.5, 22).NumberBuiltin(0, 2, 2, 2);
    XlsxOptions options;
    options.parts["xl/styles.xml"] =
        "<styleSheet xmlns=\"" + Main +
        "\"><numFmts><numFmt numFmtId=\"14\" formatCode=\"m/d/yy\"/><numFmt numFmtId=\"22\" "
        "formatCode=\"m/d/yy h:mm\"/><numFmt numFmtId=\"2\" formatCode=\"0.000\"/></numFmts><cellXfs><xf "
        "numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"22\"/><xf numFmtId=\"2\"/></cellXfs></styleSheet>";
    TempDir dir;
    XlsxWriter::Write(plan, dir / "formats.xlsx", options);
    EXPECT_EQ(
        ShownTexts(XlsxWorkbook(dir / "formats.xlsx", {})),
        (std::map<std::string, std::string>{{"0:0", "2024-01-07"}, {"0:1", "2024-01-07 12:00:00"}, {"0:2", "2.000"}}));
}

TEST(XlsxWorkbookTest, PartsAreReadAsTheyInflateWithTheMarkupATreeReaderKnows) {
    std::string cells = "<row r=\"1\"><c r=\"A1\" t=\"str\"><v><![CDATA[a<b]]></v></c><!-- a comment </row> -->"
                        "<c r=\"B1\" t=\"inlineStr\"><is><t>x&#x4E2D;&#20013;&lt;&unknown;</t></is></c>"
                        "<c r=\"C1\" t=\"inlineStr\"><is><t>line\r\nbreak\rend</t></is></c>"
                        "<c r='D1' t='inlineStr'><is><t xml:space='preserve'>   </t></is></c>"
                        "<?pi ignored?><c r=\"E1\" s = \"1\" ><v> 2.5 </v></c></row>";
    // Enough rows that cells and texts straddle the pieces the part inflates in.
    for (int row = 2; row <= 30000; ++row) {
        std::string r = std::to_string(row);
        cells += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"inlineStr\"><is><t>text " + r + "</t></is></c><c r=\"B" +
                 r + "\"><v>" + r + "</v></c></row>";
    }
    std::string styles = "<styleSheet xmlns=\"" + Main +
                         "\"><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"10\"/></cellXfs></styleSheet>";
    XlsxOptions options;
    options.parts["xl/worksheets/sheet1.xml"] = SheetXml(cells);
    options.parts["xl/styles.xml"] = styles;
    TempDir dir;
    XlsxWriter::Write(OneSheet(), dir / "markup.xlsx", options);
    XlsxWorkbook workbook(dir / "markup.xlsx", {});
    auto shown = ShownTexts(workbook);
    EXPECT_EQ(shown["0:0"], "a<b");
    EXPECT_EQ(shown["0:1"], "x中中<&unknown;");
    EXPECT_EQ(shown["0:2"], "line\nbreak\nend");
    EXPECT_EQ(shown["0:3"], "   ");
    EXPECT_EQ(shown["0:4"], "250.00%");
    EXPECT_EQ(shown.size(), 5u + 2u * 29999u);
    EXPECT_EQ(shown["29999:0"], "text 30000");
    EXPECT_EQ(shown["29999:1"], "30000");

    // Parts in another encoding than UTF-8 are converted first.
    std::string latin =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
        SheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>caf\xE9</t></is></c></row>").substr(21);
    std::string ascii = SheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>wide</t></is></c></row>");
    std::string wide = "\xFF\xFE";
    for (char c : ascii) {
        wide += c;
        wide += '\0';
    }
    for (const auto& [name, part, expected] :
         {std::tuple<std::string, std::string, std::string>{"latin", latin, "caf\xC3\xA9"}, {"wide", wide, "wide"}}) {
        XlsxOptions encoded;
        encoded.parts["xl/worksheets/sheet1.xml"] = part;
        XlsxWriter::Write(OneSheet(), dir / "encoded.xlsx", encoded);
        EXPECT_EQ(ShownTexts(XlsxWorkbook(dir / "encoded.xlsx", {}))["0:0"], expected) << name;
    }
}
