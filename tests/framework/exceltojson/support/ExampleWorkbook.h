#pragma once
// ExampleWorkbook: the workbook behind the committed fixtures example.xlsx / example.xls / example.json.

#include "tests/framework/exceltojson/support/WorkbookPlan.h"

#include <filesystem>

namespace ExcelToJsonTest {

class ExampleWorkbook {
public:
    // A definitions sheet; a plain, a keyed, a "#"-named and a "~"-named sheet; a "~" header column; dotted
    // paths; a closed and an open array; two sheets with one destination; empty cells and a blank row; rich
    // text; a date, a percentage, formulas, a boolean, an error, a large and a small number; Unicode spaces.
    static WorkbookPlan Plan();
    static std::filesystem::path FixtureDir();
};

} // namespace ExcelToJsonTest
