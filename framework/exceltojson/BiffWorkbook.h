#pragma once
// BiffWorkbook: a legacy workbook (.xls, BIFF8) read from its compound file's Workbook stream.
//
// Opening reads the workbook globals: sheets (BOUNDSHEET), shared strings (SST with CONTINUE), number
// formats (FORMAT), cell styles (XF), the date system (DATEMODE) and the code page (CODEPAGE, which BIFF8
// strings do not need: they are Unicode). Each sheet's records are read when asked for: NUMBER, RK, MULRK,
// LABEL, RSTRING, LABELSST, FORMULA with its cached result (and STRING), BOOLERR; BLANK and MULBLANK
// hold no value.

#include "framework/exceltojson/ReadLimits.h"
#include "framework/exceltojson/Workbook.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Zentrok::ExcelToJson {

class BiffWorkbook : public Workbook {
public:
    // Throws WorkbookError naming the path.
    BiffWorkbook(const std::filesystem::path& path, const ReadLimits& limits);

    std::size_t SheetCount() const override { return sheets.size(); }
    const std::string& SheetName(std::size_t index) const override { return sheets.at(index).name; }
    void ReadCells(std::size_t index, CellSink& sink) const override;
    bool Date1904() const override { return date1904; }
    const std::string& NumberFormat(std::uint32_t style) const override;
    std::uint16_t CodePage() const { return codePage; }

private:
    struct SheetEntry {
        std::string name;
        std::uint32_t position = 0; // of the sheet's BOF in the stream
    };

    void ReadGlobals();

    std::string pathText;
    std::string stream;
    std::vector<SheetEntry> sheets;
    std::vector<std::string> sharedStrings;
    std::vector<std::string> styleFormats;
    bool date1904 = false;
    std::uint16_t codePage = 1200;
};

} // namespace Zentrok::ExcelToJson
