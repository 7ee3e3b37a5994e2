#pragma once
// ExcelConverter: reads a whole workbook and builds one JSON document from it.
//
// Sheet 0 defines the models: from row 1 on, column A holds a model id ("#Character") and column B its
// definition text ("name = 0, stats.hp : 3, skill = 4-6"). Every other sheet whose name starts with neither
// "#" nor "~" is a data sheet: A1 is its header ("#Character = data.characters", a trailing "*" for the
// keyed form), row 1 its column header, rows from 2 on its data.

#include "framework/exceltojson/CellFormatter.h"
#include "framework/exceltojson/ReadLimits.h"
#include "framework/exceltojson/SheetBuilder.h"
#include "framework/exceltojson/Workbook.h"

#include "platform/text/Regex.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Zentrok::ExcelToJson {

class ExcelConverter {
public:
    // Reads and converts the workbook. Throws ExcelReadError when it cannot be read and ConversionError
    // when its content does not fit its definitions; both name the file.
    explicit ExcelConverter(const std::filesystem::path& filePath, const ReadLimits& limits = {});

    // The document as indented JSON text (two spaces), every value a string.
    std::string LoadJson() const;
    const nlohmann::ordered_json& RootData() const { return rootData; }

private:
    Sheet ReadSheet(std::size_t index) const;
    void BuildWorkSheetDataWith(const Sheet& sheet);
    void CombineRootDataWith(const std::string& sheetName, const std::vector<std::string>& path,
                             std::vector<nlohmann::ordered_json> result);
    static nlohmann::ordered_json GetKeyPairedDataWith(const std::string& sheetName,
                                                       std::vector<nlohmann::ordered_json> rows);

    std::string pathText;
    platform::Regex sheetMapper;
    platform::Regex modelCapture;
    std::unique_ptr<Workbook> workbook;
    std::unique_ptr<CellFormatter> formatter;
    std::unique_ptr<SheetBuilder> sheetBuilder;
    nlohmann::ordered_json rootData = nlohmann::ordered_json::object();
};

} // namespace Zentrok::ExcelToJson
