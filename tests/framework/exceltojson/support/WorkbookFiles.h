#pragma once
// WorkbookFiles: writes a WorkbookPlan in either format for tests that run once per format.

#include "tests/framework/exceltojson/support/FileText.h"
#include "tests/framework/exceltojson/support/WorkbookPlan.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace ExcelToJsonTest {

enum class Format { Xlsx, Xls };

std::ostream& operator<<(std::ostream& out, Format format);
const char* Extension(Format format);

// Writes `plan` as dir/name.xlsx or dir/name.xls.
std::filesystem::path WriteWorkbook(const WorkbookPlan& plan, Format format, const TempDir& dir,
                                    const std::string& name = "book");

} // namespace ExcelToJsonTest
