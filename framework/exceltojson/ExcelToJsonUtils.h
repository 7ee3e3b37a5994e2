#pragma once
// ExcelToJsonUtils: the tool's entry: a workbook path in, indented JSON text out.

#include "framework/exceltojson/ReadLimits.h"

#include <filesystem>
#include <string>

namespace Zentrok::ExcelToJson {

class ExcelToJsonUtils {
public:
    // Throws ExcelReadError or ConversionError (see ExcelConverter).
    static std::string GenerateJsonWith(const std::filesystem::path& excelFilePath, const ReadLimits& limits = {});
};

} // namespace Zentrok::ExcelToJson
