#pragma once
// CellFormatter: the text a cell shows, in a fixed culture: text as it is, numbers by their style's number
// format, TRUE / FALSE, error values by their text. Formula cells arrive with their cached value.

#include "framework/exceltojson/NumberFormat.h"
#include "framework/exceltojson/Workbook.h"

#include <map>
#include <string>

namespace Zentrok::ExcelToJson {

class CellFormatter {
public:
    explicit CellFormatter(const Workbook& book) : workbook(book) {}

    std::string FormatCellValue(const Cell& cell);
    // "" for a cell the row does not store.
    std::string FormatCellValue(const Row& row, int column);

private:
    const Workbook& workbook;
    std::map<std::string, NumberFormat, std::less<>> formats;
};

} // namespace Zentrok::ExcelToJson
