#pragma once
// SheetCellTexts: one sheet's cells as the trimmed texts they show, kept compact (row, column and a slice of
// one shared text buffer per cell) so that a sheet of a million cells stays small until it is written out.

#include "framework/exceltojson/CellFormatter.h"
#include "framework/exceltojson/Workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class SheetCellTexts : public CellSink {
public:
    struct Entry {
        int column;
        std::uint32_t start;
        std::uint32_t length;
    };
    // The cells of one stored row, ascending by column, with no duplicate columns.
    struct RowSpan {
        int index;
        std::size_t begin; // into Entries()
        std::size_t end;
    };

    SheetCellTexts(std::string sheetName, CellFormatter& cellFormatter)
        : name(std::move(sheetName)), formatter(cellFormatter) {}

    // Formats and trims the cell; cells may come in any order until Finish.
    void Add(int row, const Cell& cell) override;
    // Reserves room (address space, which costs nothing until it is filled) so the cells are never copied.
    void Expect(std::size_t cells) override;
    // Sorts rows and cells; a cell stored twice keeps its last text.
    void Finish();

    const std::string& Name() const { return name; }
    // Some cell shows a text that is not empty.
    bool HasText() const { return hasText; }
    const std::vector<RowSpan>& Rows() const { return rows; }
    const std::vector<Entry>& Entries() const { return entries; }
    std::string_view TextOf(const Entry& entry) const {
        return std::string_view(text).substr(entry.start, entry.length);
    }
    // The text at (row, column); "" for a cell the sheet does not store.
    std::string_view TextAt(int row, int column) const;
    // The texts of columns 0 .. count - 1 of a row, "" where it stores no cell.
    void RowTexts(const RowSpan& row, int count, std::vector<std::string_view>& out) const;
    std::size_t TextBytes() const { return text.size(); }

    // "A", "B", ... "AA" for a zero-based column; "B3" for zero-based row 2, column 1.
    static std::string ColumnName(int column);
    static std::string CellName(int row, int column);

private:
    std::string name;
    CellFormatter& formatter;
    std::string text;
    std::vector<Entry> entries;
    std::vector<int> entryRows; // the row of each entry, until Finish
    std::vector<RowSpan> rows;
    bool hasText = false;
    bool ordered = true;
};

} // namespace Zentrok::ExcelToJson
