#pragma once
// ExcelToJsonUtils: the tool's entry: a workbook path in, indented JSON text out.

#include "framework/exceltojson/ReadLimits.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Zentrok::ExcelToJson {

class ExcelToJsonUtils {
public:
    // Throws ExcelReadError or ConversionError (see ExcelConverter).
    static std::string GenerateJsonWith(const std::filesystem::path& excelFilePath, const ReadLimits& limits = {});
    // The same text handed to `sink` in pieces as it is written (see ExcelConverter::WriteJson).
    static void WriteJsonWith(const std::filesystem::path& excelFilePath,
                              const std::function<void(std::string_view)>& sink, const ReadLimits& limits = {});
};

} // namespace Zentrok::ExcelToJson
