#pragma once
// BiffWriter: writes a WorkbookPlan as a legacy BIFF8 workbook (.xls): a compound file (libgsf's
// GsfOutfileMSOle) holding a Workbook stream with BOF/EOF, CODEPAGE, DATEMODE, FONT, FORMAT, XF,
// BOUNDSHEET, SST (split into CONTINUE records, rich-text runs kept), and per sheet DIMENSIONS, LABELSST
// or LABEL, RK/MULRK or NUMBER, BOOLERR, BLANK/MULBLANK, and FORMULA with its cached result and STRING.

#include "tests/framework/exceltojson/support/WorkbookPlan.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace ExcelToJsonTest {

struct BiffOptions {
    // The largest record data before an SST or STRING goes on in a CONTINUE record (8224 in the format).
    std::size_t maxRecordData = 8224;
    // Characters that go on in a CONTINUE record are written 16-bit even where 8 bits would do.
    bool wideContinuations = false;
    // Texts as LABEL records instead of shared strings.
    bool labels = false;
    // Every number as a NUMBER record instead of RK / MULRK where those can hold it.
    bool plainNumbers = false;
    // FORMAT records for built-in ids, as spreadsheet programs write for some of them.
    std::map<int, std::string> builtinFormatRecords;
};

class BiffWriter {
public:
    // The Workbook stream.
    static std::string Stream(const WorkbookPlan& plan, const BiffOptions& options = {});
    static void Write(const WorkbookPlan& plan, const std::filesystem::path& path, const BiffOptions& options = {});
    // A compound file holding `bytes` as a stream named `name` (for damaged or foreign workbooks).
    static void WriteStream(const std::string& bytes, const std::filesystem::path& path,
                            const std::string& name = "Workbook");
};

} // namespace ExcelToJsonTest
