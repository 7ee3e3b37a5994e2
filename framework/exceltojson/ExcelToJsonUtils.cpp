#include "framework/exceltojson/ExcelToJsonUtils.h"

#include "framework/exceltojson/ExcelConverter.h"

namespace Zentrok::ExcelToJson {

std::string ExcelToJsonUtils::GenerateJsonWith(const std::filesystem::path& excelFilePath, const ReadLimits& limits) {
    return ExcelConverter(excelFilePath, limits).LoadJson();
}

void ExcelToJsonUtils::WriteJsonWith(const std::filesystem::path& excelFilePath,
                                     const std::function<void(std::string_view)>& sink, const ReadLimits& limits) {
    ExcelConverter(excelFilePath, limits).WriteJson(sink);
}

} // namespace Zentrok::ExcelToJson
