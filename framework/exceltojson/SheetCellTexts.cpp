/*
 * Packs a sheet's cells into one text buffer with parallel lists of slices and row numbers, then
 * groups the slices into row spans for lookup. Cells arrive through Add, Finish puts them in order
 * and builds the spans, and TextAt and RowTexts read from those. TextAt finds nothing before
 * Finish, as no spans exist yet. The views handed out point into the shared buffer, so they last
 * no longer than this object, and a further Add may invalidate them.
 */
#include "framework/exceltojson/SheetCellTexts.h"

#include "framework/exceltojson/ConversionError.h"
#include "framework/exceltojson/TextTrim.h"
#include "framework/exceltojson/Utf8Text.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Zentrok::ExcelToJson {

// Well-formed text never takes more UTF-16 units than bytes, so a small byte size settles the
// limit without counting units.
void SheetCellTexts::Add(int row, const Cell& cell) {
    // A text past the limit is a damaged or hostile file: real sheets never hold one, and a few of them in a
    // small file would take gigabytes.
    if (cell.overlong ||
        (cell.text.size() > MaxCellTextLength && Utf8Text::Utf16Length(cell.text) > MaxCellTextLength)) {
        throw ConversionError("sheet \"" + name + "\", cell " + CellName(row, cell.column) +
                              ": its text is longer than the " + std::to_string(MaxCellTextLength) +
                              " characters a cell can hold");
    }
    std::string_view shown = TextTrim::TrimView(formatter.ShownText(cell));
    // Entries keep start and length in 32 bits; testing before the append keeps both casts below
    // lossless.
    if (text.size() + shown.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw ConversionError("sheet \"" + name + "\": its cells show more than 4 GiB of text");
    }
    if (!entries.empty()) {
        int lastRow = entryRows.back();
        // Strictly ascending: a cell stored twice clears the flag too, which is what makes Finish
        // drop the earlier one.
        ordered = ordered && (lastRow < row || (lastRow == row && entries.back().column < cell.column));
    }
    entries.push_back({cell.column, static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(shown.size())});
    entryRows.push_back(row);
    text.append(shown);
    hasText = hasText || !shown.empty();
}

void SheetCellTexts::Expect(std::size_t cells) {
    entries.reserve(cells);
    entryRows.reserve(cells);
    // Eight bytes a cell is a starting size; longer texts just make the buffer grow.
    text.reserve(cells * 8);
}

// Runs once, after the last Add: it empties entryRows, which another run would index for every
// entry.
void SheetCellTexts::Finish() {
    if (!ordered) {
        std::vector<std::size_t> order(entries.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts positions rather than entries, because entries and entryRows are parallel and must
        // be reordered alike.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return entryRows[a] != entryRows[b] ? entryRows[a] < entryRows[b] : entries[a].column < entries[b].column;
        });
        std::vector<Entry> sorted;
        std::vector<int> sortedRows;
        sorted.reserve(entries.size());
        sortedRows.reserve(entries.size());
        for (std::size_t i : order) {
            // Equal cells sort in the order they came: the last one stands.
            if (!sorted.empty() && sortedRows.back() == entryRows[i] && sorted.back().column == entries[i].column) {
                // Replaces the slice alone; the earlier text stays in the buffer and still counts
                // in TextBytes.
                sorted.back() = entries[i];
            } else {
                sorted.push_back(entries[i]);
                sortedRows.push_back(entryRows[i]);
            }
        }
        entries = std::move(sorted);
        entryRows = std::move(sortedRows);
        ordered = true;
    }
    rows.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (rows.empty() || rows.back().index != entryRows[i]) {
            // Spans are half-open: entries in rows 0, 0, 3 give {0, 0, 2} and {3, 2, 3}.
            rows.push_back({entryRows[i], i, i});
        }
        rows.back().end = i + 1;
    }
    entryRows.clear();
    entryRows.shrink_to_fit();
}

std::string_view SheetCellTexts::TextAt(int row, int column) const {
    auto found = std::lower_bound(rows.begin(), rows.end(), row,
                                  [](const RowSpan& span, int value) { return span.index < value; });
    if (found == rows.end() || found->index != row) {
        return {};
    }
    for (std::size_t i = found->begin; i < found->end; ++i) {
        if (entries[i].column == column) {
            return TextOf(entries[i]);
        }
    }
    return {};
}

void SheetCellTexts::RowTexts(const RowSpan& row, int count, std::vector<std::string_view>& out) const {
    // A negative count would become a huge size in the cast, so it is taken as 0.
    out.assign(static_cast<std::size_t>(count < 0 ? 0 : count), std::string_view());
    // Columns ascend within a span, so the first one at or past count ends the copy.
    for (std::size_t i = row.begin; i < row.end && entries[i].column < count; ++i) {
        out[static_cast<std::size_t>(entries[i].column)] = TextOf(entries[i]);
    }
}

std::string SheetCellTexts::ColumnName(int column) {
    std::string name;
    // The letters have no zero digit, hence the n - 1: column 27 starts as n = 28, gives 'B',
    // leaves n = 1, gives 'A', and reads "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return name;
}

std::string SheetCellTexts::CellName(int row, int column) {
    return ColumnName(column) + std::to_string(row + 1);
}

} // namespace Zentrok::ExcelToJson
