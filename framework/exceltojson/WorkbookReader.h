#pragma once
// WorkbookReader: opens a workbook file with the reader its extension calls for.

#include "framework/exceltojson/ReadLimits.h"
#include "framework/exceltojson/Workbook.h"

#include <filesystem>
#include <memory>

namespace Zentrok::ExcelToJson {

class WorkbookReader {
public:
    // ".xlsx" (any case) opens as a current workbook, anything else as a legacy BIFF8 workbook.
    // Throws WorkbookError with the path and what went wrong.
    static std::unique_ptr<Workbook> Open(const std::filesystem::path& path, const ReadLimits& limits = {});
};

} // namespace Zentrok::ExcelToJson
