#include "framework/exceltojson/ExcelToJsonUtils.h"

#include "framework/exceltojson/ExcelConverter.h"

namespace Zentrok::ExcelToJson {

std::string ExcelToJsonUtils::GenerateJsonWith(const std::filesystem::path& excelFilePath, const ReadLimits& limits) {
    return ExcelConverter(excelFilePath, limits).LoadJson();
}

} // namespace Zentrok::ExcelToJson
