#pragma once
// ReadHelpers: what a reader made of a workbook, for the reader tests.

#include "framework/exceltojson/ReadLimits.h"
#include "framework/exceltojson/Workbook.h"
#include "framework/exceltojson/WorkbookError.h"

#include <filesystem>
#include <map>
#include <string>

namespace ExcelToJsonTest {

// Every stored cell's shown text by "row:column" (zero-based).
std::map<std::string, std::string> ShownTexts(const Zentrok::ExcelToJson::Workbook& workbook, std::size_t sheet = 0);

// No failure: the workbook and every sheet were read.
constexpr auto NoFailure = static_cast<Zentrok::ExcelToJson::WorkbookError::Reason>(-1);

// Opens the workbook with reader T and reads every sheet; the reason and message of the failure, or
// NoFailure and an empty message.
template <typename T>
Zentrok::ExcelToJson::WorkbookError::Reason ReadFailure(const std::filesystem::path& path, std::string& message,
                                                        const Zentrok::ExcelToJson::ReadLimits& limits = {}) {
    try {
        T workbook(path, limits);
        for (std::size_t i = 0; i < workbook.SheetCount(); ++i) {
            workbook.ReadSheet(i);
        }
    } catch (const Zentrok::ExcelToJson::WorkbookError& error) {
        message = error.what();
        return error.GetReason();
    }
    message.clear();
    return NoFailure;
}

} // namespace ExcelToJsonTest
