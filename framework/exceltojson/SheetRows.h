#pragma once
// SheetRows: a data sheet converted but not yet written: the shape every row object takes, and which rows.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <vector>

namespace Zentrok::ExcelToJson {

// NOLINTNEXTLINE(bugprone-exception-escape): the implicit moves are noexcept; the check cannot see it
struct SheetRows {
    // A row object whose texts are the numbers of the columns they come from ("0", "1", ...). Every row
    // of a sheet has this shape: it depends on the model's definitions and the usable columns only.
    nlohmann::ordered_json rowTemplate;
    int columnAmount = 0;
    // The data rows as indices into the sheet's SheetCellTexts::Rows(), in row order; blank rows left out.
    std::vector<std::size_t> rows;
};

} // namespace Zentrok::ExcelToJson
