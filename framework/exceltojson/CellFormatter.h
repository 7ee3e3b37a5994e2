#pragma once
// CellFormatter: the text a cell shows, in a fixed culture: text as it is, numbers by their style's number
// format, TRUE / FALSE, error values by their text. Formula cells arrive with their cached value.

#include "framework/exceltojson/NumberFormat.h" // parsed formats
#include "framework/exceltojson/Workbook.h"     // cells and their styles

#include <map>         // parsed formats by code
#include <string>      // texts
#include <string_view> // shown texts

namespace Zentrok::ExcelToJson {

class CellFormatter {
public:
    explicit CellFormatter(const Workbook& workbook) : workbook(workbook) {}

    std::string FormatCellValue(const Cell& cell);
    // The same text as a view: of the cell's own text, or of `scratch` where it had to be made.
    std::string_view FormatCellValue(const Cell& cell, std::string& scratch);
    // "" for a cell the row does not store.
    std::string FormatCellValue(const Row& row, int column);

private:
    const Workbook& workbook;
    std::map<std::string, NumberFormat, std::less<>> formats;
    const std::string* lastCode = nullptr;
    const NumberFormat* lastFormat = nullptr;
};

} // namespace Zentrok::ExcelToJson
