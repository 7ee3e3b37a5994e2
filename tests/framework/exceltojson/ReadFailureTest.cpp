#include "framework/exceltojson/BiffRecordReader.h"
#include "framework/exceltojson/ConversionError.h"
#include "framework/exceltojson/ExcelConverter.h"

#include "tests/framework/exceltojson/support/BiffWriter.h"
#include "tests/framework/exceltojson/support/ExampleWorkbook.h"
#include "tests/framework/exceltojson/support/FileText.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ExcelToJsonTest;
using Zentrok::ExcelToJson::BiffRecord;
using Zentrok::ExcelToJson::BiffRecordReader;
using Zentrok::ExcelToJson::ExcelConverter;
using Zentrok::ExcelToJson::ExcelReadError;
using Reason = Zentrok::ExcelToJson::WorkbookError::Reason;

namespace {

struct Failure {
    Reason reason;
    std::string message;
};

Failure ConvertFailure(const std::filesystem::path& path) {
    try {
        ExcelConverter converter(path);
    } catch (const ExcelReadError& error) {
        return {error.GetReason(), error.what()};
    }
    ADD_FAILURE() << path << " converted";
    return {};
}

void ExpectFailure(const std::filesystem::path& path, Reason reason, const std::string& cause) {
    Failure failure = ConvertFailure(path);
    EXPECT_EQ(failure.reason, reason) << failure.message;
    // The makers' wording first, with the path; then what went wrong, with the path again.
    EXPECT_EQ(failure.message.rfind("讀取 Excel 失敗，檔案不存在或者開啟中 : " + path.string() + "\n", 0), 0u)
        << failure.message;
    std::string second = failure.message.substr(failure.message.find('\n') + 1);
    EXPECT_NE(second.find(cause), std::string::npos) << failure.message;
    EXPECT_NE(second.find(path.string()), std::string::npos) << failure.message;
}

} // namespace

TEST(ReadFailureTest, AMissingFileSaysSo) {
    TempDir dir;
    ExpectFailure(dir / "absent.xlsx", Reason::MissingFile, "file does not exist");
    ExpectFailure(dir / "absent.xls", Reason::MissingFile, "file does not exist");
}

TEST(ReadFailureTest, FilesThatAreNotWorkbooksSaySo) {
    TempDir dir;
    WriteFile(dir / "notes.xlsx", "name,job\nAri,Knight\n");
    ExpectFailure(dir / "notes.xlsx", Reason::NotAWorkbook, "is not a zip archive, which an .xlsx workbook is");
    WriteFile(dir / "notes.xls", "name,job\nAri,Knight\n");
    ExpectFailure(dir / "notes.xls", Reason::NotAWorkbook, "is not an OLE compound file, which an .xls workbook is");
    WriteFile(dir / "empty.xlsx", "");
    ExpectFailure(dir / "empty.xlsx", Reason::NotAWorkbook, "not a workbook");
    std::filesystem::create_directory(dir / "folder.xlsx");
    ExpectFailure(dir / "folder.xlsx", Reason::NotAWorkbook, "is a directory");

    // The legacy format under the current format's name, and the other way round.
    std::filesystem::copy_file(ExampleWorkbook::FixtureDir() / "example.xls", dir / "renamed.xlsx");
    ExpectFailure(dir / "renamed.xlsx", Reason::NotAWorkbook, "is not a zip archive");
    std::filesystem::copy_file(ExampleWorkbook::FixtureDir() / "example.xlsx", dir / "renamed.xls");
    ExpectFailure(dir / "renamed.xls", Reason::NotAWorkbook, "is not an OLE compound file");
}

TEST(ReadFailureTest, DamagedWorkbooksSaySo) {
    TempDir dir;
    std::string xlsx = ReadFile(ExampleWorkbook::FixtureDir() / "example.xlsx");
    WriteFile(dir / "cut.xlsx", xlsx.substr(0, xlsx.size() - 30));
    ExpectFailure(dir / "cut.xlsx", Reason::Damaged, "damaged workbook");

    std::string xls = ReadFile(ExampleWorkbook::FixtureDir() / "example.xls");
    WriteFile(dir / "cut.xls", xls.substr(0, 1000));
    ExpectFailure(dir / "cut.xls", Reason::Damaged, "damaged workbook");

    BiffWriter::WriteStream(std::string("\x09\x08\x02\x00\x00\x06", 6), dir / "short.xls");
    ExpectFailure(dir / "short.xls", Reason::Damaged, "shorter than its fields");
}

TEST(ReadFailureTest, AnUnreadableSheetIsNamed) {
    TempDir dir;
    WorkbookPlan plan = ExampleWorkbook::Plan();
    XlsxOptions options;
    options.parts["xl/worksheets/sheet3.xml"] = "<worksheet><sheetData><row><c";
    XlsxWriter::Write(plan, dir / "sheet.xlsx", options);
    ExpectFailure(dir / "sheet.xlsx", Reason::UnreadableSheet, "unreadable sheet \"Skills\"");

    // The first shared-string cell of "Skills" (sheet 2) points past the shared strings.
    std::string stream = BiffWriter::Stream(plan);
    std::uint32_t skills = 0;
    int sheets = 0;
    for (BiffRecordReader reader(stream, 0); !reader.AtEnd();) {
        BiffRecord record = reader.Next();
        if (record.type == 0x0085 && sheets++ == 2) {
            std::memcpy(&skills, record.data.data(), 4);
        }
    }
    for (BiffRecordReader reader(stream, skills); !reader.AtEnd();) {
        BiffRecord record = reader.Next();
        if (record.type == 0x00FD) {
            std::memset(stream.data() + record.offset + 4 + 6, 0x7F, 4);
            break;
        }
    }
    BiffWriter::WriteStream(stream, dir / "sheet.xls");
    ExpectFailure(dir / "sheet.xls", Reason::UnreadableSheet, "unreadable sheet \"Skills\"");
}

TEST(ReadFailureTest, ASkippedSheetIsNeverRead) {
    TempDir dir;
    XlsxOptions options;
    // "#Notes" is sheet 9 and "~Draft" sheet 10 of the example.
    options.parts["xl/worksheets/sheet9.xml"] = "<broken";
    options.parts["xl/worksheets/sheet10.xml"] = "";
    XlsxWriter::Write(ExampleWorkbook::Plan(), dir / "skipped.xlsx", options);
    EXPECT_EQ(ExcelConverter(dir / "skipped.xlsx").LoadJson() + "\n",
              ReadFile(ExampleWorkbook::FixtureDir() / "example.json"));
}
