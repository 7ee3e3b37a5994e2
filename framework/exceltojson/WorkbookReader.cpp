#include "framework/exceltojson/WorkbookReader.h"

#include "framework/exceltojson/BiffWorkbook.h"
#include "framework/exceltojson/WorkbookError.h"
#include "framework/exceltojson/XlsxWorkbook.h"

#include <cctype>
#include <fstream>

namespace Zentrok::ExcelToJson {

std::unique_ptr<Workbook> WorkbookReader::Open(const std::filesystem::path& path, const ReadLimits& limits) {
    using Reason = WorkbookError::Reason;
    const std::string pathText = path.string();
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        throw WorkbookError(Reason::MissingFile, "file does not exist: " + pathText);
    }
    if (error) {
        throw WorkbookError(Reason::CannotOpen, "cannot read " + pathText + ": " + error.message());
    }
    if (std::filesystem::is_directory(status)) {
        throw WorkbookError(Reason::NotAWorkbook, "not a workbook: " + pathText + " is a directory");
    }
    if (!std::ifstream(path, std::ios::binary)) {
        throw WorkbookError(Reason::CannotOpen, "cannot read " + pathText + ": permission denied or locked");
    }

    std::string extension = path.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (extension == ".xlsx") {
        return std::make_unique<XlsxWorkbook>(path, limits);
    }
    return std::make_unique<BiffWorkbook>(path, limits);
}

} // namespace Zentrok::ExcelToJson
