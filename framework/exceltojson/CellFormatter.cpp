#include "framework/exceltojson/CellFormatter.h"

#include "framework/exceltojson/BuiltinFormats.h"

namespace Zentrok::ExcelToJson {

std::string CellFormatter::FormatCellValue(const Cell& cell) {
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
    auto found = formats.find(code);
    if (found == formats.end()) {
        found = formats.emplace(code, NumberFormat(code)).first;
    }
    return found->second.Format(cell.number, workbook.Date1904());
}

std::string CellFormatter::FormatCellValue(const Row& row, int column) {
    const Cell* cell = row.CellAt(column);
    return cell == nullptr ? std::string() : FormatCellValue(*cell);
}

} // namespace Zentrok::ExcelToJson
