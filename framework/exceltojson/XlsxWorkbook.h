#pragma once
// XlsxWorkbook: a current workbook (.xlsx): a zip of XML parts found through their relationships.
//
// Opening reads the workbook part (sheet names, date1904), the shared strings (rich-text runs joined,
// phonetic runs left out) and the cell styles' number formats; each sheet's part is read when asked for.
// The shared strings and the sheets are scanned as they inflate, never held as XML trees.

#include "framework/exceltojson/ReadLimits.h"
#include "framework/exceltojson/Workbook.h"
#include "framework/exceltojson/WorkbookError.h"
#include "framework/exceltojson/XmlScanner.h"
#include "framework/exceltojson/ZipArchive.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class XlsxWorkbook : public Workbook {
public:
    // Throws WorkbookError naming the path.
    XlsxWorkbook(const std::filesystem::path& path, const ReadLimits& limits);

    std::size_t SheetCount() const override { return sheets.size(); }
    const std::string& SheetName(std::size_t index) const override { return sheets.at(index).name; }
    void ReadCells(std::size_t index, CellSink& sink) const override;
    bool Date1904() const override { return date1904; }
    const std::string& NumberFormat(std::uint32_t style) const override;

private:
    struct SheetEntry {
        std::string name;
        std::string part; // empty for a sheet whose relationship is missing
    };

    std::string ReadPart(const std::string& part, bool required) const;
    // Scans a part as it inflates; false when the archive has no such part.
    bool ScanPart(const std::string& part, XmlScanner::Handler& handler, WorkbookError::Reason reason,
                  const std::string& context) const;
    std::string_view SharedString(std::size_t index) const;
    void ReadSharedStrings(const std::string& part);
    void ReadStyles(const std::string& part);

    std::string pathText;
    ReadLimits limits;
    std::unique_ptr<ZipArchive> archive;
    std::vector<SheetEntry> sheets;
    // The shared strings end to end; string i runs from sharedStarts[i] to sharedStarts[i + 1].
    std::string sharedText;
    std::vector<std::size_t> sharedStarts{0};
    // Strings longer than a cell may hold, ascending; their text is left out of sharedText.
    std::vector<std::size_t> overlongStrings;
    std::vector<std::string> styleFormats;
    bool date1904 = false;
};

} // namespace Zentrok::ExcelToJson
