#include "tests/framework/exceltojson/support/ReadHelpers.h"

#include "framework/exceltojson/CellFormatter.h"

namespace ExcelToJsonTest {

std::map<std::string, std::string> ShownTexts(const Zentrok::ExcelToJson::Workbook& workbook, std::size_t sheet) {
    Zentrok::ExcelToJson::CellFormatter formatter(workbook);
    std::map<std::string, std::string> texts;
    for (const auto& row : workbook.ReadSheet(sheet).rows) {
        for (const auto& cell : row.cells) {
            texts[std::to_string(row.index) + ":" + std::to_string(cell.column)] = formatter.FormatCellValue(cell);
        }
    }
    return texts;
}

} // namespace ExcelToJsonTest
