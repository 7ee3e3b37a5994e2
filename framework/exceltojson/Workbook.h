#pragma once
// Workbook: what the converter sees of a spreadsheet file, whichever format it came in.
//
// A reader fills sheets with the cells the file stores: their kind, their value and the number
// format of their style. Turning a cell into the text the spreadsheet shows is CellFormatter's job.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zentrok::ExcelToJson {

enum class CellKind {
    Text,    // text, including a formula's cached text
    Number,  // a number, including dates (serial days) and a formula's cached number
    Boolean, // TRUE / FALSE
    Error,   // an error value such as #DIV/0!, kept as its text
};

struct Cell {
    int column = 0; // zero-based
    CellKind kind = CellKind::Text;
    std::string text;  // Text and Error cells
    double number = 0; // Number cells
    bool boolean = false;
    std::uint32_t style = 0; // index into the workbook's cell styles
    // The text is longer than a cell may hold; a reader that sees this early keeps only part of it.
    bool overlong = false;
};

// A cell holds at most this many characters (UTF-16 units), as in the spreadsheet programs.
constexpr std::size_t MaxCellTextLength = 32767;

// One stored row; cells ascend by column, with no duplicate columns.
struct Row {
    int index = 0; // zero-based
    std::vector<Cell> cells;

    const Cell* CellAt(int column) const;
    // One past the last stored column; 0 for a row without cells.
    int ColumnEnd() const { return cells.empty() ? 0 : cells.back().column + 1; }
};

// One sheet's stored rows, ascending by index; rows the file leaves out are simply absent.
struct Sheet {
    std::string name;
    std::vector<Row> rows;

    const Row* RowAt(int index) const;
};

// Takes a sheet's cells one by one, in the order the file stores them (which need not be sorted).
class CellSink {
public:
    virtual ~CellSink() = default;
    // `cell` is valid only during the call.
    virtual void Add(int row, const Cell& cell) = 0;
    // About how many cells are coming, when the reader can tell before reading them.
    virtual void Expect(std::size_t cells) { (void)cells; }
};

// Collects cells in any order and hands them out as a sheet: rows and cells sorted, a cell stored twice
// keeping its last value, so readers need not trust the file's order.
class SheetAssembler : public CellSink {
public:
    explicit SheetAssembler(std::string sheetName) : name(std::move(sheetName)) {}
    void Add(int row, const Cell& cell) override;
    Sheet Finish();

private:
    struct Entry {
        int row;
        std::size_t order;
        Cell cell;
    };
    std::string name;
    std::vector<Entry> entries;
};

class Workbook {
public:
    // The style of a cell the file stores as a date without a date format of its own: such a cell
    // shows in the fixed date-time form.
    static constexpr std::uint32_t FixedDateTimeStyle = 0xFFFFFFFFu;

    virtual ~Workbook() = default;

    virtual std::size_t SheetCount() const = 0;
    virtual const std::string& SheetName(std::size_t index) const = 0;
    // Hands one sheet's cells to `sink` as they are read; throws WorkbookError (UnreadableSheet) when its
    // data is damaged.
    virtual void ReadCells(std::size_t index, CellSink& sink) const = 0;
    // One sheet's cells, sorted; throws as ReadCells does.
    Sheet ReadSheet(std::size_t index) const;

    // Dates count days from 1904-01-01 instead of 1900-01-00.
    virtual bool Date1904() const = 0;
    // Number format code of a cell style ("General" for an unknown style).
    virtual const std::string& NumberFormat(std::uint32_t style) const = 0;

protected:
    // The code of `style` in a reader's table of styles, "General" past its end.
    static const std::string& FormatOfStyle(const std::vector<std::string>& styleFormats, std::uint32_t style);
};

} // namespace Zentrok::ExcelToJson
