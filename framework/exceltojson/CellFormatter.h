#pragma once
// CellFormatter: the text a cell shows, in a fixed culture: text as it is, numbers by their style's number
// format, TRUE / FALSE, error values by their text. Formula cells arrive with their cached value.

#include "framework/exceltojson/NumberFormat.h"
#include "framework/exceltojson/Workbook.h"

#include <map>
#include <string>
#include <string_view>

namespace Zentrok::ExcelToJson {

class CellFormatter {
public:
    explicit CellFormatter(const Workbook& book) : workbook(book) {}

    std::string FormatCellValue(const Cell& cell);
    // The same text as a view, valid until the next call: of the cell's own text, or of the formatter's
    // memory of recent numbers.
    std::string_view ShownText(const Cell& cell);
    // "" for a cell the row does not store.
    std::string FormatCellValue(const Row& row, int column);

private:
    // A parsed format and the texts of numbers it showed lately: tables repeat their numbers a lot.
    struct Shown {
        explicit Shown(std::string_view code) : format(code) {}
        // Half a cache line: the bits of the number and its text, when that text is short.
        struct Memo {
            static constexpr std::uint8_t Unused = 0xFF;
            std::uint64_t bits = 0;
            std::uint8_t length = Unused;
            char text[23] = {};
        };
        NumberFormat format;
        std::vector<Memo> memo;
        std::size_t lookups = 0;
        std::size_t hits = 0;
    };
    static constexpr std::size_t TrialLookups = 8192;
    static constexpr std::size_t MemoBits = 12;
    static constexpr std::uint32_t StylesByIndex = 1u << 16;

    Shown& ShownFor(std::uint32_t style);

    const Workbook& workbook;
    std::map<std::string, Shown, std::less<>> formats;
    std::vector<Shown*> byStyle; // the formats of styles below StylesByIndex, found once
    std::string made;            // the last text that was too long to remember
};

} // namespace Zentrok::ExcelToJson
