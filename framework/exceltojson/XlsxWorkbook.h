#pragma once
// XlsxWorkbook: a current workbook (.xlsx): a zip of XML parts found through their relationships.
//
// Opening reads the workbook part (sheet names, date1904), the shared strings (rich-text runs joined,
// phonetic runs left out) and the cell styles' number formats; each sheet's part is read when asked for.

#include "framework/exceltojson/ReadLimits.h"
#include "framework/exceltojson/Workbook.h"
#include "framework/exceltojson/ZipArchive.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Zentrok::ExcelToJson {

class XlsxWorkbook : public Workbook {
public:
    // Throws WorkbookError naming the path.
    XlsxWorkbook(const std::filesystem::path& path, const ReadLimits& limits);

    std::size_t SheetCount() const override { return sheets.size(); }
    const std::string& SheetName(std::size_t index) const override { return sheets.at(index).name; }
    Sheet ReadSheet(std::size_t index) const override;
    bool Date1904() const override { return date1904; }
    const std::string& NumberFormat(std::uint32_t style) const override;

private:
    struct SheetEntry {
        std::string name;
        std::string part; // empty for a sheet whose relationship is missing
    };

    std::string ReadPart(const std::string& part, bool required) const;
    void ReadSharedStrings(const std::string& part);
    void ReadStyles(const std::string& part);

    std::string pathText;
    std::unique_ptr<ZipArchive> archive;
    std::vector<SheetEntry> sheets;
    std::vector<std::string> sharedStrings;
    std::vector<std::string> styleFormats;
    bool date1904 = false;
};

} // namespace Zentrok::ExcelToJson
