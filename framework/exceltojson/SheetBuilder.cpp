#include "framework/exceltojson/SheetBuilder.h"

#include "framework/exceltojson/ConversionError.h"
#include "framework/exceltojson/ConverterPatterns.h"
#include "framework/exceltojson/DynamicJsonUtils.h"
#include "framework/exceltojson/TextTrim.h"

#include <algorithm>
#include <charconv>

namespace Zentrok::ExcelToJson {

using nlohmann::ordered_json;
using Utils::DynamicJsonUtils;

namespace {

std::string ColumnName(int column) {
    std::string name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return name;
}

std::string CellName(int row, int column) {
    return ColumnName(column) + std::to_string(row + 1);
}

std::string Path(const std::vector<std::string>& levels) {
    std::string path;
    for (const std::string& level : levels) {
        path += (path.empty() ? "" : ".") + level;
    }
    return path;
}

} // namespace

const char* SheetBuilder::DefinitionPattern() {
    return ConverterPatterns::Definition;
}

SheetBuilder::SheetBuilder(const std::map<std::string, std::string>& definitions, CellFormatter& formatter)
    : df(formatter) {
    const platform::Regex definitionPattern(ConverterPatterns::Definition);
    for (const auto& [modelId, text] : definitions) {
        try {
            definitionPrototypes[modelId] = ColumnDefinitionGroupWith(definitionPattern.Matches(text));
        } catch (const ConversionError& error) {
            throw ConversionError("definitions sheet, model " + modelId + ": " + error.what());
        }
    }
}

std::vector<CellDefinition>
SheetBuilder::ColumnDefinitionGroupWith(const std::vector<platform::Regex::Match>& matches) {
    std::vector<CellDefinition> group;
    for (const platform::Regex::Match& match : matches) {
        std::vector<std::string> levels = ConverterPatterns::SplitPath(match.Group("path"));
        const std::string& startText = match.Group("start");
        int start = 0;
        auto [ptr, ec] = std::from_chars(startText.data(), startText.data() + startText.size(), start);
        if (ec != std::errc()) {
            throw ConversionError("definition \"" + match.Group() + "\" starts at column " + startText +
                                  ", which is too large");
        }
        bool isArray = match.Has("end");
        int end = start;
        if (isArray) {
            const std::string& endText = match.Group("end");
            auto [endPtr, endEc] = std::from_chars(endText.data(), endText.data() + endText.size(), end);
            if (endEc != std::errc() || endPtr != endText.data() + endText.size()) {
                end = CellDefinition::OpenEnd;
            }
        }
        group.emplace_back(std::move(levels), start, end, isArray);
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const CellDefinition& a, const CellDefinition& b) { return a.EndPos() < b.EndPos(); });
    return group;
}

const std::vector<CellDefinition>* SheetBuilder::DefinitionsOf(const std::string& modelId) const {
    auto found = definitionPrototypes.find(modelId);
    return found == definitionPrototypes.end() ? nullptr : &found->second;
}

int SheetBuilder::UsableColumns(const Row* header) {
    if (header == nullptr) {
        return 0;
    }
    int end = 0;
    for (const Cell& cell : header->cells) {
        std::string text = TextTrim::Trim(df.FormatCellValue(cell));
        if (text.rfind('~', 0) == 0) {
            return cell.column;
        }
        if (!text.empty()) {
            end = cell.column + 1;
        }
    }
    return end;
}

std::vector<ordered_json> SheetBuilder::BuildSheetDataWith(const Sheet& sheet, const std::string& modelId) {
    sheetName = sheet.name;
    modelName = modelId;
    auto sheetError = [&](const std::string& detail) {
        return ConversionError("sheet \"" + sheetName + "\": " + detail);
    };
    definitionGroup = DefinitionsOf(modelId);
    if (definitionGroup == nullptr) {
        throw sheetError("model " + modelId + " named in cell A1 is not on the definitions sheet");
    }
    if (definitionGroup->empty()) {
        throw sheetError("model " + modelId + " has no field definitions on the definitions sheet");
    }
    definition = &definitionGroup->front();

    const int columnAmount = UsableColumns(sheet.RowAt(1));
    std::vector<ordered_json> rows;
    for (const Row& row : sheet.rows) {
        if (row.index < 2) {
            continue;
        }
        std::vector<std::string> texts;
        bool blank = true;
        for (int col = 0; col < columnAmount; ++col) {
            texts.push_back(TextTrim::Trim(df.FormatCellValue(row, col)));
            blank = blank && texts.back().empty();
        }
        if (columnAmount == 0) {
            for (const Cell& cell : row.cells) {
                if (!TextTrim::Trim(df.FormatCellValue(cell)).empty()) {
                    throw sheetError("row 2, the column header, has no column names, so row " +
                                     std::to_string(row.index + 1) + " cannot be read");
                }
            }
        }
        // A blank row is a gap, not the end: later rows are still read.
        if (blank) {
            continue;
        }
        rows.push_back(BuildRow(row.index, texts));
    }
    return rows;
}

ordered_json SheetBuilder::GetRowDataWith(const Row& row, int columnAmount) {
    if (definitionGroup == nullptr) {
        throw platform::InvalidOperationError("GetRowDataWith needs a sheet's definitions: call BuildSheetDataWith");
    }
    std::vector<std::string> texts;
    for (int col = 0; col < columnAmount; ++col) {
        texts.push_back(TextTrim::Trim(df.FormatCellValue(row, col)));
    }
    return BuildRow(row.index, texts);
}

ordered_json SheetBuilder::BuildRow(int index, const std::vector<std::string>& texts) {
    rowIndex = index;
    rowData = ordered_json::object();
    definition = &definitionGroup->front();
    nextDefinition = false;
    counter = 0;
    for (std::size_t col = 0; col < texts.size(); ++col) {
        columnIndex = static_cast<int>(col);
        ConvertCell(texts[col]);
    }
    return std::move(rowData);
}

void SheetBuilder::ConvertCell(const std::string& text) {
    if (nextDefinition) {
        ++counter;
        if (counter >= definitionGroup->size()) {
            Fail("model " + modelName + " defines " + std::to_string(definitionGroup->size()) +
                 " fields, which are used up before this column");
        }
        definition = &(*definitionGroup)[counter];
        nextDefinition = false;
    }
    if (!definition->IsArray()) {
        AddSingleCellData(rowData, text);
        nextDefinition = true;
    } else if (columnIndex == definition->StartPos()) {
        NewGroupCellData(rowData, text);
    } else {
        InsertGroupCellData(rowData, text);
        if (columnIndex == definition->EndPos()) {
            nextDefinition = true;
        }
    }
}

ordered_json& SheetBuilder::ParentOf(ordered_json& data) {
    try {
        ordered_json& parent = DynamicJsonUtils::SetPropertyChainDataWith(data, definition->FieldLevels());
        if (!parent.is_object()) {
            Fail("field " + Path(definition->FieldLevels()) + " would go inside " + DynamicJsonUtils::KindOf(parent));
        }
        return parent;
    } catch (const platform::InvalidOperationError& error) {
        Fail("field " + Path(definition->FieldLevels()) + ": " + error.what());
    }
}

void SheetBuilder::AddSingleCellData(ordered_json& data, const std::string& text) {
    ParentOf(data)[definition->FieldName()] = text;
}

void SheetBuilder::NewGroupCellData(ordered_json& data, const std::string& text) {
    ParentOf(data)[definition->FieldName()] = ordered_json::array({text});
}

void SheetBuilder::InsertGroupCellData(ordered_json& data, const std::string& text) {
    ordered_json& parent = ParentOf(data);
    auto found = parent.find(definition->FieldName());
    if (found == parent.end() || !found->is_array()) {
        Fail("array field " + Path(definition->FieldLevels()) + " starts at column " +
             ColumnName(definition->StartPos()) + ", but its cells begin here");
    }
    found->push_back(text);
}

void SheetBuilder::Fail(const std::string& detail) const {
    throw ConversionError("sheet \"" + sheetName + "\", cell " + CellName(rowIndex, columnIndex) + ": " + detail);
}

} // namespace Zentrok::ExcelToJson
