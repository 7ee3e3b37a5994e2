#include "framework/exceltojson/CellFormatter.h"

#include "framework/exceltojson/BuiltinFormats.h" // the fixed date-time form

namespace Zentrok::ExcelToJson {

std::string CellFormatter::FormatCellValue(const Cell& cell) {
    std::string scratch;
    return std::string(FormatCellValue(cell, scratch));
}

std::string_view CellFormatter::FormatCellValue(const Cell& cell, std::string& scratch) {
    switch (cell.kind) {
    case CellKind::Text:
    case CellKind::Error:
        return cell.text;
    case CellKind::Boolean:
        return cell.boolean ? "TRUE" : "FALSE";
    case CellKind::Number:
        break;
    }
    static const std::string fixedDateTime = BuiltinFormats::FixedDateTime;
    const std::string& code =
        cell.style == Workbook::FixedDateTimeStyle ? fixedDateTime : workbook.NumberFormat(cell.style);
    // Cells of one style follow each other, so the last format found is tried first.
    if (lastCode != &code || lastFormat == nullptr) {
        auto found = formats.find(code);
        if (found == formats.end()) {
            found = formats.emplace(code, NumberFormat(code)).first;
        }
        lastCode = &code;
        lastFormat = &found->second;
    }
    scratch = lastFormat->Format(cell.number, workbook.Date1904());
    return scratch;
}

std::string CellFormatter::FormatCellValue(const Row& row, int column) {
    const Cell* cell = row.CellAt(column);
    return cell == nullptr ? std::string() : FormatCellValue(*cell);
}

} // namespace Zentrok::ExcelToJson
