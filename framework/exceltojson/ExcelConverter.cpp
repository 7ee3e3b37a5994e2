#include "framework/exceltojson/ExcelConverter.h"

#include "framework/exceltojson/ConversionError.h"
#include "framework/exceltojson/ConverterPatterns.h"
#include "framework/exceltojson/DynamicJsonUtils.h"
#include "framework/exceltojson/TextTrim.h"
#include "framework/exceltojson/WorkbookError.h"
#include "framework/exceltojson/WorkbookReader.h"

#include <map>
#include <optional>

namespace Zentrok::ExcelToJson {

using nlohmann::ordered_json;
using Utils::DynamicJsonUtils;

ExcelConverter::ExcelConverter(const std::filesystem::path& filePath, const ReadLimits& limits)
    : pathText(filePath.string()), sheetMapper(ConverterPatterns::SheetHeader),
      modelCapture(ConverterPatterns::ModelId) {
    try {
        workbook = WorkbookReader::Open(filePath, limits);
    } catch (const WorkbookError& error) {
        throw ExcelReadError(pathText, error);
    }
    formatter = std::make_unique<CellFormatter>(*workbook);

    std::map<std::string, std::string> definitions;
    Sheet definitionSheet = ReadSheet(0);
    for (const Row& row : definitionSheet.rows) {
        if (row.index < 1) {
            continue;
        }
        std::string key = TextTrim::Trim(formatter->FormatCellValue(row, 0));
        if (key.empty()) {
            continue; // a blank row between models
        }
        definitions[key] = TextTrim::Trim(formatter->FormatCellValue(row, 1));
    }
    try {
        sheetBuilder = std::make_unique<SheetBuilder>(definitions, *formatter);
        for (std::size_t i = 1; i < workbook->SheetCount(); ++i) {
            const std::string& name = workbook->SheetName(i);
            if (name.rfind('#', 0) == 0 || name.rfind('~', 0) == 0) {
                continue;
            }
            BuildWorkSheetDataWith(ReadSheet(i));
        }
    } catch (const ConversionError& error) {
        throw ConversionError("cannot convert " + pathText + ": " + error.what());
    }
}

Sheet ExcelConverter::ReadSheet(std::size_t index) const {
    try {
        return workbook->ReadSheet(index);
    } catch (const WorkbookError& error) {
        throw ExcelReadError(pathText, error);
    }
}

void ExcelConverter::BuildWorkSheetDataWith(const Sheet& sheet) {
    bool hasText = false;
    for (const Row& row : sheet.rows) {
        for (const Cell& cell : row.cells) {
            hasText = hasText || !TextTrim::Trim(formatter->FormatCellValue(cell)).empty();
        }
    }
    // A sheet without any text (a spare "Sheet3") carries no data and no header to obey.
    if (!hasText) {
        return;
    }
    const Row* first = sheet.RowAt(0);
    std::string header = TextTrim::Trim(first == nullptr ? std::string() : formatter->FormatCellValue(*first, 0));
    std::optional<platform::Regex::Match> match = sheetMapper.Search(header);
    if (!match) {
        std::optional<platform::Regex::Match> model = modelCapture.Search(header);
        std::string detail = model ? "cell A1 \"" + header + "\" names model " + model->Group("id") +
                                         " but no destination; write it as \"" + model->Group("id") + " = path\""
                                   : "cell A1 \"" + header + "\" is not a sheet header such as \"#Model = path\"";
        throw ConversionError("sheet \"" + sheet.name + "\": " + detail +
                              " (or start the sheet's name with ~ to skip it)");
    }
    std::vector<std::string> path = ConverterPatterns::SplitPath(match->Group("path"));
    bool keyed = match->Has("star") && !match->Group("star").empty();

    std::vector<ordered_json> rows = sheetBuilder->BuildSheetDataWith(sheet, match->Group("id"));
    if (keyed) {
        std::vector<ordered_json> keyedResult;
        keyedResult.push_back(GetKeyPairedDataWith(sheet.name, std::move(rows)));
        rows = std::move(keyedResult);
    }
    CombineRootDataWith(sheet.name, path, std::move(rows));
}

ordered_json ExcelConverter::GetKeyPairedDataWith(const std::string& sheetName, std::vector<ordered_json> rows) {
    ordered_json pair = ordered_json::object();
    pair["key"] = sheetName;
    pair["entity"] = ordered_json::array();
    for (ordered_json& row : rows) {
        pair["entity"].push_back(std::move(row));
    }
    return pair;
}

void ExcelConverter::CombineRootDataWith(const std::string& sheetName, const std::vector<std::string>& path,
                                         std::vector<ordered_json> result) {
    std::string dotted;
    for (const std::string& piece : path) {
        dotted += (dotted.empty() ? "" : ".") + piece;
    }
    auto fail = [&](const std::string& detail) {
        return ConversionError("sheet \"" + sheetName + "\": destination " + dotted + ": " + detail);
    };
    ordered_json* parent = nullptr;
    try {
        parent = &DynamicJsonUtils::SetPropertyChainDataWith(rootData, path);
    } catch (const platform::InvalidOperationError& error) {
        throw fail(error.what());
    }
    if (!parent->is_object()) {
        throw fail("its parent holds " + DynamicJsonUtils::KindOf(*parent) + ", not an object");
    }
    ordered_json& slot = (*parent)[path.back()];
    if (slot.is_null()) {
        slot = ordered_json::array();
    } else if (!slot.is_array()) {
        throw fail("it already holds " + DynamicJsonUtils::KindOf(slot) + ", not an array");
    }
    for (ordered_json& item : result) {
        slot.push_back(std::move(item));
    }
}

std::string ExcelConverter::LoadJson() const {
    try {
        return rootData.dump(2);
    } catch (const nlohmann::json::type_error& error) {
        throw ConversionError("cannot convert " + pathText + ": a cell's text is not valid UTF-8 (" + error.what() +
                              ")");
    }
}

} // namespace Zentrok::ExcelToJson
