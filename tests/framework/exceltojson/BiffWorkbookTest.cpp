#include "framework/exceltojson/BiffWorkbook.h"
#include "framework/exceltojson/BiffRecordReader.h"
#include "framework/exceltojson/CellFormatter.h"
#include "framework/exceltojson/WorkbookError.h"

#include "platform/core/Log.h"

#include "tests/framework/exceltojson/support/BiffWriter.h"
#include "tests/framework/exceltojson/support/FileText.h"
#include "tests/framework/exceltojson/support/ReadHelpers.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace ExcelToJsonTest;
using Zentrok::ExcelToJson::BiffRecordReader;
using Zentrok::ExcelToJson::BiffWorkbook;
using Zentrok::ExcelToJson::Cell;
using Zentrok::ExcelToJson::CellFormatter;
using Zentrok::ExcelToJson::CellKind;
using Zentrok::ExcelToJson::Sheet;
using Zentrok::ExcelToJson::WorkbookError;
using Reason = WorkbookError::Reason;

namespace {

std::map<std::uint16_t, int> RecordCounts(const std::string& stream) {
    std::map<std::uint16_t, int> counts;
    BiffRecordReader reader(stream, 0);
    while (!reader.AtEnd()) {
        ++counts[reader.Next().type];
    }
    return counts;
}

} // namespace

TEST(BiffWorkbookTest, SharedStringsSurviveEverySplitIntoContinueRecords) {
    const std::vector<std::string> texts = {
        std::string(300, 'a') + "end",
        "short",
        "Ünïcödé " + std::string(100, 'z'),
        "勇者の剣と盾、そして長い長い説明文がここに続きます。勇者の剣と盾、そして長い長い説明文",
        "mixed ascii then 漢字 then ascii again " + std::string(50, 'q'),
        "",
        "\xF0\x9F\x90\x87 bunny outside the basic plane",
    };
    WorkbookPlan plan;
    PlanSheet& sheet = plan.AddSheet("Strings");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        sheet.Text(static_cast<int>(i), 0, texts[i]);
    }
    sheet.Rich(static_cast<int>(texts.size()), 0, {"rich ", "text ", "runs that go on " + std::string(60, 'r')});

    TempDir dir;
    for (std::size_t limit : {std::size_t{8224}, std::size_t{97}, std::size_t{40}, std::size_t{9}}) {
        for (bool wide : {false, true}) {
            BiffOptions options;
            options.maxRecordData = limit;
            options.wideContinuations = wide;
            std::string stream = BiffWriter::Stream(plan, options);
            if (limit < 8224) {
                ASSERT_GT(RecordCounts(stream)[BiffRecordReader::Continue], 3) << limit;
            }
            auto path = dir / "strings.xls";
            BiffWriter::WriteStream(stream, path);
            BiffWorkbook workbook(path, {});
            auto shown = ShownTexts(workbook, 0);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_EQ(shown[std::to_string(i) + ":0"], texts[i]) << "limit " << limit << " wide " << wide;
            }
            EXPECT_EQ(shown[std::to_string(texts.size()) + ":0"], "rich text runs that go on " + std::string(60, 'r'));
        }
    }
}

TEST(BiffWorkbookTest, NumbersFromRkMulrkAndNumberRecordsAgree) {
    const std::vector<std::pair<double, std::string>> values = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {536870911, "536870911"},
        {-536870912, "-536870912"},
        {536870912, "536870912"},
        {12.34, "12.34"},
        {-0.05, "-0.05"},
        {0.5, "0.5"},
        {1.0 / 3.0, "0.33333333333"},
        {1e100, "1E+100"},
        {123456789012.0, "123456789012"},
        // The low two bits of the high word are set: too fine for the RK form's 30 bits.
        {45003.03125, "45003.03125"},
        {45003.0625, "45003.0625"},
    };
    WorkbookPlan plan;
    PlanSheet& sheet = plan.AddSheet("Numbers");
    for (std::size_t i = 0; i < values.size(); ++i) {
        sheet.Number(0, static_cast<int>(i), values[i].first); // one row: MULRK where it can
        sheet.Number(static_cast<int>(i) + 2, 0, values[i].first);
    }
    TempDir dir;
    for (bool plain : {false, true}) {
        BiffOptions options;
        options.plainNumbers = plain;
        std::string stream = BiffWriter::Stream(plan, options);
        auto counts = RecordCounts(stream);
        EXPECT_EQ(counts[0x00BD] > 0, !plain);
        EXPECT_EQ(counts[0x027E] > 0, !plain);
        BiffWriter::WriteStream(stream, dir / "numbers.xls");
        auto shown = ShownTexts(BiffWorkbook(dir / "numbers.xls", {}), 0);
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(shown["0:" + std::to_string(i)], values[i].second) << values[i].second;
            EXPECT_EQ(shown[std::to_string(i + 2) + ":0"], values[i].second) << values[i].second;
        }
    }
}

TEST(BiffWorkbookTest, FormulaCellsGiveTheirCachedResults) {
    WorkbookPlan plan;
    plan.AddSheet("Formulas")
        .FormulaNumber(0, 0, "1+1", 2)
        .FormulaNumber(0, 1, "PI()", 3.14159265358979, "0.00")
        .FormulaText(0, 2, "\"a\"&\"b\"", "ab")
        .FormulaText(0, 3, "\"\"", "")
        .FormulaBoolean(0, 4, "1<2", true)
        .FormulaText(0, 5, "REPT(\"x\",300)", std::string(300, 'x'))
        .Text(0, 6, "after");
    plan.Sheet("Formulas").cells.push_back([] {
        PlanCell error;
        error.row = 0;
        error.column = 7;
        error.kind = PlanCell::Kind::Error;
        error.text = "#DIV/0!";
        error.formula = "1/0";
        return error;
    }());
    TempDir dir;
    BiffOptions options;
    options.maxRecordData = 64; // the long STRING result goes on in CONTINUE records
    BiffWriter::Write(plan, dir / "formulas.xls", options);
    BiffWorkbook workbook(dir / "formulas.xls", {});
    auto shown = ShownTexts(workbook, 0);
    EXPECT_EQ(shown["0:0"], "2");
    EXPECT_EQ(shown["0:1"], "3.14");
    EXPECT_EQ(shown["0:2"], "ab");
    EXPECT_EQ(shown["0:3"], "");
    EXPECT_EQ(shown["0:4"], "TRUE");
    EXPECT_EQ(shown["0:5"], std::string(300, 'x'));
    EXPECT_EQ(shown["0:6"], "after");
    EXPECT_EQ(shown["0:7"], "#DIV/0!");

    Sheet sheet = workbook.ReadSheet(0);
    EXPECT_EQ(sheet.rows.at(0).CellAt(3)->kind, CellKind::Text);
    EXPECT_EQ(sheet.rows.at(0).CellAt(4)->kind, CellKind::Boolean);
    EXPECT_EQ(sheet.rows.at(0).CellAt(7)->kind, CellKind::Error);
}

TEST(BiffWorkbookTest, BooleansErrorsBlanksLabelsFormatsAndDateMode) {
    WorkbookPlan plan;
    plan.date1904 = true;
    plan.AddSheet("Misc")
        .Boolean(0, 0, false)
        .Error(0, 1, "#N/A")
        .Error(0, 2, "#NAME?")
        .Blank(1, 0)
        .Blank(1, 1)
        .Blank(1, 2, "0.00")
        .Blank(2, 5)
        .Text(3, 0, "label text é")
        .Number(4, 0, 0, "yyyy-mm-dd")
        .NumberBuiltin(4, 1, 1.5, 10)
        .Number(4, 2, 2, "\"Lv.\"0");
    TempDir dir;
    BiffOptions options;
    options.labels = true;
    std::string stream = BiffWriter::Stream(plan, options);
    auto counts = RecordCounts(stream);
    EXPECT_GT(counts[0x00BE], 0);
    EXPECT_GT(counts[0x0201], 0);
    EXPECT_GT(counts[0x0204], 0);
    EXPECT_EQ(counts[0x00FD], 0);
    BiffWriter::WriteStream(stream, dir / "misc.xls");
    BiffWorkbook workbook(dir / "misc.xls", {});
    EXPECT_TRUE(workbook.Date1904());
    EXPECT_EQ(workbook.CodePage(), 1200);
    auto shown = ShownTexts(workbook, 0);
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"0:0", "FALSE"},
                                                         {"0:1", "#N/A"},
                                                         {"0:2", "#NAME?"},
                                                         {"3:0", "label text é"},
                                                         {"4:0", "1904-01-01"},
                                                         {"4:1", "150.00%"},
                                                         {"4:2", "Lv.2"}}));
}

TEST(BiffWorkbookTest, ForeignOrOldCompoundFilesAreRefusedClearly) {
    TempDir dir;
    std::string message;
    BiffWriter::WriteStream("not a workbook", dir / "doc.xls", "WordDocument");
    EXPECT_EQ(ReadFailure<BiffWorkbook>(dir / "doc.xls", message), Reason::NotAWorkbook);
    EXPECT_NE(message.find("compound file without a Workbook stream"), std::string::npos) << message;

    BiffWriter::WriteStream("old", dir / "old.xls", "Book");
    EXPECT_EQ(ReadFailure<BiffWorkbook>(dir / "old.xls", message), Reason::Unsupported);
    EXPECT_NE(message.find("Excel 5/95"), std::string::npos) << message;

    // BIFF5 records inside a stream called Workbook.
    std::string biff5("\x09\x08\x08\x00\x00\x05\x05\x00\x00\x00\x00\x00", 12);
    BiffWriter::WriteStream(biff5, dir / "biff5.xls");
    EXPECT_EQ(ReadFailure<BiffWorkbook>(dir / "biff5.xls", message), Reason::Unsupported);

    WorkbookPlan plan;
    plan.AddSheet("S").Text(0, 0, "x");
    std::string stream = BiffWriter::Stream(plan);
    // A FILEPASS record right after the BOF marks an encrypted workbook.
    std::string encrypted = stream.substr(0, 20) + std::string("\x2F\x00\x02\x00\x00\x00", 6) + stream.substr(20);
    BiffWriter::WriteStream(encrypted, dir / "locked.xls");
    EXPECT_EQ(ReadFailure<BiffWorkbook>(dir / "locked.xls", message), Reason::Unsupported);
    EXPECT_NE(message.find("password-protected"), std::string::npos) << message;
}

TEST(BiffWorkbookTest, RecordsRunningPastTheStreamAreErrors) {
    WorkbookPlan plan;
    plan.AddSheet("Data").Text(0, 0, "hello").Number(0, 1, 2.5).Number(1, 0, 7);
    const std::string stream = BiffWriter::Stream(plan);
    TempDir dir;
    std::string message;

    // Cut inside the last record of the sheet.
    BiffWriter::WriteStream(stream.substr(0, stream.size() - 2), dir / "cut.xls");
    EXPECT_EQ(ReadFailure<BiffWorkbook>(dir / "cut.xls", message), Reason::UnreadableSheet);
    EXPECT_NE(message.find("unreadable sheet \"Data\" in " + (dir / "cut.xls").string()), std::string::npos);
    EXPECT_NE(message.find("cut off by the end of the stream"), std::string::npos) << message;

    // A record that claims more data than the stream has.
    std::string claims = stream;
    std::size_t last = claims.size() - 4; // the sheet's EOF
    claims[last + 2] = '\x40';
    BiffWriter::WriteStream(claims, dir / "claims.xls");
    EXPECT_EQ(ReadFailure<BiffWorkbook>(dir / "claims.xls", message), Reason::UnreadableSheet);
    EXPECT_NE(message.find("claims 64 bytes but only 0 are left"), std::string::npos) << message;

    // The globals cut before their EOF.
    BiffWriter::WriteStream(stream.substr(0, 200), dir / "globals.xls");
    EXPECT_EQ(ReadFailure<BiffWorkbook>(dir / "globals.xls", message), Reason::Damaged);
    EXPECT_NE(message.find("damaged workbook " + (dir / "globals.xls").string()), std::string::npos) << message;
}

TEST(BiffWorkbookTest, DamagedRecordFieldsAreErrorsNeverReadsOutOfBounds) {
    WorkbookPlan plan;
    plan.AddSheet("Data").Text(0, 0, "hello").Number(0, 1, 2.5).Number(0, 2, 3).Number(0, 3, 4).Boolean(1, 0, true);
    plan.AddSheet("Other").Text(0, 0, "hello").FormulaText(1, 1, "x", "formula text");
    const std::string stream = BiffWriter::Stream(plan, [] {
        BiffOptions options;
        options.maxRecordData = 30;
        return options;
    }());
    TempDir dir;
    const auto path = dir / "fuzz.xls";
    std::mt19937 random(20240107);
    int failures = 0;
    for (int round = 0; round < 400; ++round) {
        std::string damaged = stream;
        if (round % 2 == 0) {
            damaged.resize(random() % stream.size());
        } else {
            for (int k = 0; k < 3; ++k) {
                damaged[random() % damaged.size()] = static_cast<char>(random());
            }
        }
        BiffWriter::WriteStream(damaged, path);
        std::string message;
        Reason reason = ReadFailure<BiffWorkbook>(path, message);
        if (!message.empty()) {
            ++failures;
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(reason, Reason::MissingFile);
        }
    }
    EXPECT_GT(failures, 100);
}

TEST(BiffWorkbookTest, ASheetOffsetOutsideTheStreamMakesThatSheetUnreadable) {
    WorkbookPlan plan;
    plan.AddSheet("Good").Text(0, 0, "fine");
    plan.AddSheet("Bad").Text(0, 0, "lost");
    std::string stream = BiffWriter::Stream(plan);
    // The second BOUNDSHEET's position field.
    BiffRecordReader reader(stream, 0);
    int seen = 0;
    while (!reader.AtEnd()) {
        auto record = reader.Next();
        if (record.type == 0x0085 && ++seen == 2) {
            std::size_t at = record.offset + 4;
            stream[at] = stream[at + 1] = stream[at + 2] = '\x7F';
        }
    }
    TempDir dir;
    BiffWriter::WriteStream(stream, dir / "offset.xls");
    BiffWorkbook workbook(dir / "offset.xls", {});
    EXPECT_EQ(workbook.ReadSheet(0).rows.size(), 1u);
    try {
        workbook.ReadSheet(1);
        FAIL() << "read";
    } catch (const WorkbookError& error) {
        EXPECT_EQ(error.GetReason(), Reason::UnreadableSheet);
        EXPECT_NE(std::string(error.what()).find("unreadable sheet \"Bad\""), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("past the end of the"), std::string::npos) << error.what();
    }
}

TEST(BiffWorkbookTest, FormatRecordsOverrideBuiltinIdsExceptTheRegionalDates) {
    WorkbookPlan plan;
    plan.AddSheet("Formats").NumberBuiltin(0, 0, 45298, 14).NumberBuiltin(0, 1, 45298.5, 22).NumberBuiltin(0, 2, 2, 2);
    BiffOptions options;
    options.builtinFormatRecords = {{14, "m/d/yy"}, {22, "m/d/yy h:mm"}, {2, "0.000"}};
    TempDir dir;
    BiffWriter::Write(plan, dir / "formats.xls", options);
    EXPECT_EQ(
        ShownTexts(BiffWorkbook(dir / "formats.xls", {})),
        (std::map<std::string, std::string>{{"0:0", "2024-01-07"}, {"0:1", "2024-01-07 12:00:00"}, {"0:2", "2.000"}}));
}

TEST(BiffWorkbookTest, RecordsOfTheWrongSizeOrPastTheMaximumAreErrors) {
    WorkbookPlan plan;
    PlanSheet& sheet = plan.AddSheet("Data");
    for (int row = 0; row < 3000; ++row) {
        sheet.Text(row, 0, "t" + std::to_string(row)).Number(row, 1, row + 0.5).Boolean(row, 2, row % 2 == 0);
    }
    const std::string stream = BiffWriter::Stream(plan, [] {
        BiffOptions options;
        options.plainNumbers = true;
        return options;
    }());
    // The offset of the first record of `type` after the globals.
    auto firstRecord = [&](std::uint16_t type) {
        BiffRecordReader reader(stream, 0);
        int bofs = 0;
        while (!reader.AtEnd()) {
            auto record = reader.Next();
            bofs += record.type == 0x0809 ? 1 : 0;
            if (bofs == 2 && record.type == type) {
                return record.offset;
            }
        }
        ADD_FAILURE() << "no record " << type;
        return std::size_t{0};
    };
    struct Case {
        std::uint16_t type;
        std::uint16_t length;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0x00FD, 60, "(LABELSST) holds 60 bytes, but that record always holds 10"},
        {0x0203, 20, "(NUMBER) holds 20 bytes, but that record always holds 14"},
        {0x0205, 4, "(BOOLERR) holds 4 bytes, but that record always holds 8"},
        {0x00FD, 32522, "claims 32522 bytes, more than the 8224 a record can hold"},
    };
    TempDir dir;
    const auto path = dir / "sizes.xls";
    for (const Case& c : cases) {
        std::string damaged = stream;
        std::size_t at = firstRecord(c.type);
        damaged[at + 2] = static_cast<char>(c.length & 0xFF);
        damaged[at + 3] = static_cast<char>(c.length >> 8);
        BiffWriter::WriteStream(damaged, path);
        std::string message;
        EXPECT_EQ(ReadFailure<BiffWorkbook>(path, message), Reason::UnreadableSheet) << c.expected;
        EXPECT_NE(message.find("unreadable sheet \"Data\" in " + path.string()), std::string::npos) << message;
        EXPECT_NE(message.find("at offset " + std::to_string(at)), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST(BiffWorkbookTest, ADamagedContainerGivesOneMessageAndNothingOnStandardError) {
    WorkbookPlan plan;
    PlanSheet& sheet = plan.AddSheet("Data");
    for (int row = 0; row < 200; ++row) {
        sheet.Text(row, 0, "row " + std::to_string(row)).Number(row, 1, row);
    }
    TempDir dir;
    BiffWriter::Write(plan, dir / "whole.xls");
    const std::string bytes = ReadFile(dir / "whole.xls");
    // Cut inside the container: its allocation table points past the end of the file.
    WriteFile(dir / "cut.xls", bytes.substr(0, bytes.size() / 2));
    platform::Log::Clear();
    testing::internal::CaptureStderr();
    std::string message;
    Reason reason = ReadFailure<BiffWorkbook>(dir / "cut.xls", message);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reason, Reason::Damaged) << message;
    EXPECT_NE(message.find("damaged workbook " + (dir / "cut.xls").string()), std::string::npos) << message;
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Info, "compound-file reader: libgsf"));
}
