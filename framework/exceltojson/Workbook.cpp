#include "framework/exceltojson/Workbook.h"

#include <algorithm>

namespace Zentrok::ExcelToJson {

const Cell* Row::CellAt(int column) const {
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const Cell& cell, int value) { return cell.column < value; });
    return it != cells.end() && it->column == column ? &*it : nullptr;
}

const Row* Sheet::RowAt(int index) const {
    auto it =
        std::lower_bound(rows.begin(), rows.end(), index, [](const Row& row, int value) { return row.index < value; });
    return it != rows.end() && it->index == index ? &*it : nullptr;
}

void SheetAssembler::Add(int row, const Cell& cell) {
    entries.push_back({row, entries.size(), cell});
}

Sheet SheetAssembler::Finish() {
    bool ordered = std::is_sorted(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.row < b.row || (a.row == b.row && a.cell.column < b.cell.column);
    });
    if (!ordered) {
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.row != b.row) {
                return a.row < b.row;
            }
            if (a.cell.column != b.cell.column) {
                return a.cell.column < b.cell.column;
            }
            return a.order < b.order;
        });
    }
    Sheet sheet;
    sheet.name = std::move(name);
    for (Entry& entry : entries) {
        if (sheet.rows.empty() || sheet.rows.back().index != entry.row) {
            sheet.rows.push_back(Row{entry.row, {}});
        }
        auto& cells = sheet.rows.back().cells;
        if (!cells.empty() && cells.back().column == entry.cell.column) {
            cells.back() = std::move(entry.cell);
        } else {
            cells.push_back(std::move(entry.cell));
        }
    }
    entries.clear();
    return sheet;
}

Sheet Workbook::ReadSheet(std::size_t index) const {
    SheetAssembler assembler(SheetName(index));
    ReadCells(index, assembler);
    return assembler.Finish();
}

const std::string& Workbook::FormatOfStyle(const std::vector<std::string>& styleFormats, std::uint32_t style) {
    static const std::string general = "General";
    return style < styleFormats.size() ? styleFormats[style] : general;
}

} // namespace Zentrok::ExcelToJson
