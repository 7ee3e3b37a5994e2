#pragma once
// SheetBuilder: turns the rows of a data sheet into JSON row objects by its model's cell definitions.

#include "framework/exceltojson/CellDefinition.h"
#include "framework/exceltojson/CellFormatter.h"
#include "framework/exceltojson/SheetCellTexts.h"
#include "framework/exceltojson/SheetRows.h"
#include "framework/exceltojson/Workbook.h"

#include "platform/text/Regex.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class SheetBuilder {
public:
    // `definitions`: model id -> definition text, from the definitions sheet; `definitionCells`: where each
    // text stands ("sheet \"Definitions\", cell B2"), for messages.
    SheetBuilder(const std::map<std::string, std::string>& definitions, CellFormatter& df,
                 const std::map<std::string, std::string>& definitionCells = {});

    // The row objects of a data sheet whose header names `modelId`. Row 1 is the column header; every later
    // row that has text in a usable column becomes one object, in row order. Throws ConversionError.
    std::vector<nlohmann::ordered_json> BuildSheetDataWith(const Sheet& sheet, const std::string& modelId);
    // One row object from the texts of columns 0 .. columnAmount - 1.
    nlohmann::ordered_json GetRowDataWith(const Row& row, int columnAmount);
    // What BuildSheetDataWith gives, kept compact: the rows' shape and which rows, for writing them out
    // straight from `sheet`. Throws ConversionError as BuildSheetDataWith does.
    SheetRows BuildSheetRowsWith(const SheetCellTexts& sheet, const std::string& modelId);
    // A row object of `rowTemplate`'s shape holding `texts` (by column).
    static nlohmann::ordered_json FillRow(const nlohmann::ordered_json& rowTemplate,
                                          const std::vector<std::string_view>& texts);

    // Definitions from matches of the definition pattern, sorted by EndPos (stable).
    static std::vector<CellDefinition> ColumnDefinitionGroupWith(const std::vector<platform::Regex::Match>& matches);
    static const char* DefinitionPattern();

    // The usable columns of the sheet's header row (row 1): up to the first cell starting with "~", else up
    // to the last cell with text. Columns count by their position, so a gap in the header shifts nothing.
    static int UsableColumns(const SheetCellTexts& sheet);

    const std::vector<CellDefinition>* DefinitionsOf(const std::string& modelId) const;

    void NewGroupCellData(nlohmann::ordered_json& rowData, const std::string& text);
    void InsertGroupCellData(nlohmann::ordered_json& rowData, const std::string& text);
    void AddSingleCellData(nlohmann::ordered_json& rowData, const std::string& text);

private:
    nlohmann::ordered_json BuildRow(int index, const std::vector<std::string_view>& texts);
    void ConvertCell(const std::string& text);
    nlohmann::ordered_json& ParentOf(nlohmann::ordered_json& rowData);
    [[noreturn]] void Fail(const std::string& detail) const;

    CellFormatter& df;
    std::map<std::string, std::vector<CellDefinition>> definitionPrototypes;
    const std::vector<CellDefinition>* definitionGroup = nullptr;
    const CellDefinition* definition = nullptr;
    nlohmann::ordered_json rowData;
    bool nextDefinition = false;
    std::size_t counter = 0;

    // Where the builder is, for messages.
    std::string sheetName;
    std::string modelName;
    int rowIndex = 0;
    int columnIndex = 0;
};

} // namespace Zentrok::ExcelToJson
