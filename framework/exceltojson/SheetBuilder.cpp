#include "framework/exceltojson/SheetBuilder.h"

#include "framework/exceltojson/ConversionError.h"
#include "framework/exceltojson/ConverterPatterns.h"
#include "framework/exceltojson/DynamicJsonUtils.h"
#include "framework/exceltojson/JsonWalk.h"
#include "framework/exceltojson/TextTrim.h"

#include <algorithm>
#include <charconv>

namespace Zentrok::ExcelToJson {

using nlohmann::ordered_json;
using Utils::DynamicJsonUtils;

namespace {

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

SheetBuilder::SheetBuilder(const std::map<std::string, std::string>& definitions, CellFormatter& formatter,
                           const std::map<std::string, std::string>& definitionCells)
    : df(formatter) {
    const platform::Regex definitionPattern(ConverterPatterns::Definition);
    for (const auto& [modelId, text] : definitions) {
        try {
            definitionPrototypes[modelId] = ColumnDefinitionGroupWith(definitionPattern.Matches(text));
        } catch (const ConversionError& error) {
            auto cell = definitionCells.find(modelId);
            throw ConversionError((cell == definitionCells.end() ? "definitions sheet" : cell->second) + ", model " +
                                  modelId + ": " + error.what());
        }
    }
}

std::vector<CellDefinition>
SheetBuilder::ColumnDefinitionGroupWith(const std::vector<platform::Regex::Match>& matches) {
    std::vector<CellDefinition> group;
    for (const platform::Regex::Match& match : matches) {
        std::vector<std::string> levels = ConverterPatterns::SplitPath(match.Group("path"));
        if (levels.size() > ConverterPatterns::MaxPathLevels) {
            throw ConversionError("the field path " + ConverterPatterns::Abridged(match.Group("path")) + " has " +
                                  std::to_string(levels.size()) + " levels, more than the " +
                                  std::to_string(ConverterPatterns::MaxPathLevels) + " a path may have");
        }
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

int SheetBuilder::UsableColumns(const SheetCellTexts& sheet) {
    const auto& rows = sheet.Rows();
    auto header = std::lower_bound(rows.begin(), rows.end(), 1,
                                   [](const SheetCellTexts::RowSpan& span, int value) { return span.index < value; });
    if (header == rows.end() || header->index != 1) {
        return 0;
    }
    int end = 0;
    for (std::size_t i = header->begin; i < header->end; ++i) {
        const SheetCellTexts::Entry& entry = sheet.Entries()[i];
        std::string_view text = sheet.TextOf(entry);
        if (!text.empty() && text.front() == '~') {
            return entry.column;
        }
        if (!text.empty()) {
            end = entry.column + 1;
        }
    }
    return end;
}

std::vector<ordered_json> SheetBuilder::BuildSheetDataWith(const Sheet& sheet, const std::string& modelId) {
    SheetCellTexts texts(sheet.name, df);
    for (const Row& row : sheet.rows) {
        for (const Cell& cell : row.cells) {
            texts.Add(row.index, cell);
        }
    }
    texts.Finish();
    SheetRows converted = BuildSheetRowsWith(texts, modelId);
    std::vector<ordered_json> rows;
    std::vector<std::string_view> columns;
    for (std::size_t index : converted.rows) {
        texts.RowTexts(texts.Rows()[index], converted.columnAmount, columns);
        rows.push_back(FillRow(converted.rowTemplate, columns));
    }
    return rows;
}

SheetRows SheetBuilder::BuildSheetRowsWith(const SheetCellTexts& sheet, const std::string& modelId) {
    sheetName = sheet.Name();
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

    SheetRows result;
    result.columnAmount = UsableColumns(sheet);
    const auto& rows = sheet.Rows();
    std::vector<std::string_view> texts;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SheetCellTexts::RowSpan& row = rows[r];
        if (row.index < 2) {
            continue;
        }
        if (result.columnAmount == 0) {
            for (std::size_t i = row.begin; i < row.end; ++i) {
                if (sheet.Entries()[i].length > 0) {
                    throw sheetError("row 2, the column header, has no column names, so row " +
                                     std::to_string(row.index + 1) + " cannot be read");
                }
            }
        }
        sheet.RowTexts(row, result.columnAmount, texts);
        // A blank row is a gap, not the end: later rows are still read.
        if (std::all_of(texts.begin(), texts.end(), [](std::string_view text) { return text.empty(); })) {
            continue;
        }
        if (result.rows.empty()) {
            // Whether a row fits the definitions depends on its columns, not on its texts: the first row
            // settles it for all, with its own texts in the message, and gives the shape of every row.
            BuildRow(row.index, texts);
            std::vector<std::string> numbers;
            numbers.reserve(static_cast<std::size_t>(std::max(result.columnAmount, 0)));
            for (int col = 0; col < result.columnAmount; ++col) {
                numbers.push_back(std::to_string(col));
            }
            result.rowTemplate = BuildRow(row.index, std::vector<std::string_view>(numbers.begin(), numbers.end()));
        }
        result.rows.push_back(r);
    }
    return result;
}

ordered_json SheetBuilder::FillRow(const ordered_json& rowTemplate, const std::vector<std::string_view>& texts) {
    ordered_json filled;
    // The value being filled at each depth of the walk: the parents of what the walk meets next.
    std::vector<ordered_json*> open;
    auto enter = [&](const JsonStep& step) {
        ordered_json* slot = &filled;
        if (step.depth > 0) {
            ordered_json& parent = *open.back();
            slot = step.key != nullptr ? &parent[*step.key] : &parent.emplace_back();
        }
        if (step.value.is_string()) {
            *slot = std::string(texts.at(std::stoul(step.value.get_ref<const std::string&>())));
            return false;
        }
        *slot = step.value.is_array() ? ordered_json::array() : ordered_json::object();
        open.push_back(slot);
        return true;
    };
    WalkJson(rowTemplate, enter, [&](const ordered_json&, int) { open.pop_back(); });
    return filled;
}

ordered_json SheetBuilder::GetRowDataWith(const Row& row, int columnAmount) {
    if (definitionGroup == nullptr) {
        throw platform::InvalidOperationError("GetRowDataWith needs a sheet's definitions: call BuildSheetDataWith");
    }
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(std::max(columnAmount, 0)));
    for (int col = 0; col < columnAmount; ++col) {
        texts.push_back(TextTrim::Trim(df.FormatCellValue(row, col)));
    }
    return BuildRow(row.index, std::vector<std::string_view>(texts.begin(), texts.end()));
}

ordered_json SheetBuilder::BuildRow(int index, const std::vector<std::string_view>& texts) {
    rowIndex = index;
    rowData = ordered_json::object();
    definition = &definitionGroup->front();
    nextDefinition = false;
    counter = 0;
    for (std::size_t col = 0; col < texts.size(); ++col) {
        columnIndex = static_cast<int>(col);
        ConvertCell(std::string(texts[col]));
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
             SheetCellTexts::ColumnName(definition->StartPos()) + ", but its cells begin here");
    }
    found->push_back(text);
}

void SheetBuilder::Fail(const std::string& detail) const {
    throw ConversionError("sheet \"" + sheetName + "\", cell " + SheetCellTexts::CellName(rowIndex, columnIndex) +
                          ": " + detail);
}

} // namespace Zentrok::ExcelToJson
