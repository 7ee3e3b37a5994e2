#include "framework/exceltojson/CellFormatter.h"

#include "framework/exceltojson/BuiltinFormats.h"

#include <cstring>

namespace Zentrok::ExcelToJson {

std::string CellFormatter::FormatCellValue(const Cell& cell) {
    return std::string(ShownText(cell));
}

std::string_view CellFormatter::ShownText(const Cell& cell) {
    switch (cell.kind) {
    case CellKind::Text:
    case CellKind::Error:
        return cell.text;
    case CellKind::Boolean:
        return cell.boolean ? "TRUE" : "FALSE";
    case CellKind::Number:
        break;
    }
    Shown& shown = ShownFor(cell.style);
    // A format whose numbers rarely repeat (times of day) stops remembering: looking costs more than it saves.
    if (shown.lookups >= TrialLookups && shown.hits * 8 < shown.lookups) {
        made = shown.format.Format(cell.number, workbook.Date1904());
        return made;
    }
    if (shown.memo.empty()) {
        shown.memo.resize(std::size_t{1} << MemoBits);
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &cell.number, sizeof bits);
    Shown::Memo& memo = shown.memo[(bits * 0x9E3779B97F4A7C15ull) >> (64 - MemoBits)];
    ++shown.lookups;
    if (memo.length != Shown::Memo::Unused && memo.bits == bits) {
        ++shown.hits;
        return std::string_view(memo.text, memo.length);
    }
    made = shown.format.Format(cell.number, workbook.Date1904());
    if (made.size() <= sizeof memo.text) {
        std::memcpy(memo.text, made.data(), made.size());
        memo.length = static_cast<std::uint8_t>(made.size());
        memo.bits = bits;
    }
    return made;
}

CellFormatter::Shown& CellFormatter::ShownFor(std::uint32_t style) {
    if (style < byStyle.size() && byStyle[style] != nullptr) {
        return *byStyle[style];
    }
    static const std::string fixedDateTime = BuiltinFormats::FixedDateTime;
    const std::string& code = style == Workbook::FixedDateTimeStyle ? fixedDateTime : workbook.NumberFormat(style);
    auto found = formats.find(code);
    if (found == formats.end()) {
        found = formats.emplace(code, Shown(code)).first;
    }
    if (style < StylesByIndex) {
        if (style >= byStyle.size()) {
            byStyle.resize(style + 1, nullptr);
        }
        byStyle[style] = &found->second;
    }
    return found->second;
}

std::string CellFormatter::FormatCellValue(const Row& row, int column) {
    const Cell* cell = row.CellAt(column);
    return cell == nullptr ? std::string() : FormatCellValue(*cell);
}

} // namespace Zentrok::ExcelToJson
