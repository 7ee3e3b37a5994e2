#include "framework/exceltojson/ExcelConverter.h"

#include "framework/exceltojson/ConversionError.h"
#include "framework/exceltojson/ConverterPatterns.h"
#include "framework/exceltojson/DynamicJsonUtils.h"
#include "framework/exceltojson/JsonText.h"
#include "framework/exceltojson/JsonWalk.h"
#include "framework/exceltojson/TextTrim.h"
#include "framework/exceltojson/Utf8Text.h"
#include "framework/exceltojson/WorkbookError.h"
#include "framework/exceltojson/WorkbookReader.h"

#include <map>
#include <optional>
#include <utility>

namespace Zentrok::ExcelToJson {

using nlohmann::ordered_json;
using Utils::DynamicJsonUtils;

namespace {

// The pattern engine refuses texts that are not UTF-8 without saying where they came from; they are
// refused here first, naming the cell.
// `cell` "" for the sheet's name.
void RequireUtf8(std::string_view text, const std::string& sheetName, const std::string& cell,
                 const std::string& what) {
    std::size_t invalid = Utf8Text::InvalidAt(text);
    if (invalid != std::string_view::npos) {
        throw ConversionError("sheet \"" + sheetName + "\", " + (cell.empty() ? "" : "cell " + cell + ": ") + what +
                              " is not valid UTF-8 (at byte " + std::to_string(invalid) + ")");
    }
}

} // namespace

ExcelConverter::ExcelConverter(const std::filesystem::path& filePath, const ReadLimits& limits)
    : pathText(filePath.string()), sheetMapper(ConverterPatterns::SheetHeader),
      modelCapture(ConverterPatterns::ModelId) {
    try {
        workbook = WorkbookReader::Open(filePath, limits);
    } catch (const WorkbookError& error) {
        throw ExcelReadError(pathText, error);
    }
    formatter = std::make_unique<CellFormatter>(*workbook);

    try {
        SheetCellTexts definitionSheet(workbook->SheetName(0), *formatter);
        ReadCells(0, definitionSheet);
        definitionSheet.Finish();
        std::map<std::string, std::string> definitions;
        std::map<std::string, int> definitionRows;
        for (const SheetCellTexts::RowSpan& row : definitionSheet.Rows()) {
            if (row.index < 1) {
                continue;
            }
            std::string key(definitionSheet.TextAt(row.index, 0));
            if (key.empty()) {
                continue; // a blank row between models
            }
            definitions[key] = std::string(definitionSheet.TextAt(row.index, 1));
            definitionRows[key] = row.index;
        }
        std::map<std::string, std::string> definitionCells;
        for (const auto& [key, text] : definitions) {
            const std::string cell = SheetCellTexts::CellName(definitionRows[key], 1);
            RequireUtf8(text, definitionSheet.Name(), cell, "the definition of " + key);
            definitionCells[key] = "sheet \"" + definitionSheet.Name() + "\", cell " + cell;
        }
        sheetBuilder = std::make_unique<SheetBuilder>(definitions, *formatter, definitionCells);
        for (std::size_t i = 1; i < workbook->SheetCount(); ++i) {
            const std::string& name = workbook->SheetName(i);
            if (name.rfind('#', 0) == 0 || name.rfind('~', 0) == 0) {
                continue;
            }
            BuildWorkSheetDataWith(i);
        }
    } catch (const ConversionError& error) {
        throw ConversionError("cannot convert " + pathText + ": " + error.what());
    }
}

void ExcelConverter::ReadCells(std::size_t index, CellSink& sink) const {
    try {
        workbook->ReadCells(index, sink);
    } catch (const WorkbookError& error) {
        throw ExcelReadError(pathText, error);
    }
}

void ExcelConverter::BuildWorkSheetDataWith(std::size_t index) {
    auto texts = std::make_unique<SheetCellTexts>(workbook->SheetName(index), *formatter);
    ReadCells(index, *texts);
    texts->Finish();
    // A sheet without any text (a spare "Sheet3") carries no data and no header to obey.
    if (!texts->HasText()) {
        return;
    }
    const std::string& sheetName = texts->Name();
    std::string header(texts->TextAt(0, 0));
    RequireUtf8(header, sheetName, "A1", "the sheet header");
    std::optional<platform::Regex::Match> match = sheetMapper.Search(header);
    if (!match) {
        std::optional<platform::Regex::Match> model = modelCapture.Search(header);
        std::string detail = model ? "cell A1 \"" + header + "\" names model " + model->Group("id") +
                                         " but no destination; write it as \"" + model->Group("id") + " = path\""
                                   : "cell A1 \"" + header + "\" is not a sheet header such as \"#Model = path\"";
        throw ConversionError("sheet \"" + sheetName + "\": " + detail +
                              " (or start the sheet's name with ~ to skip it)");
    }
    std::vector<std::string> path = ConverterPatterns::SplitPath(match->Group("path"));
    if (path.size() > ConverterPatterns::MaxPathLevels) {
        throw ConversionError("sheet \"" + sheetName + "\", cell A1: the destination " +
                              ConverterPatterns::Abridged(match->Group("path")) + " has " +
                              std::to_string(path.size()) + " levels, more than the " +
                              std::to_string(ConverterPatterns::MaxPathLevels) + " a path may have");
    }
    bool keyed = match->Has("star") && !match->Group("star").empty();

    SheetRows rows = sheetBuilder->BuildSheetRowsWith(*texts, match->Group("id"));
    std::string name = sheetName;
    convertedSheets.push_back({std::move(texts), std::move(rows), keyed});
    CombineRootDataWith(name, path, convertedSheets.size() - 1);
}

void ExcelConverter::CombineRootDataWith(const std::string& sheetName, const std::vector<std::string>& path,
                                         std::size_t converted) {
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
    // The array holds the sheet's number; its rows (or its keyed object) are written in its place.
    slot.push_back(converted);
}

std::string ExcelConverter::LoadJson() const {
    std::size_t size = 0;
    RowPieces pieces = CompilePieces(size);
    JsonOut out;
    out.text.reserve(size + 1);
    WriteDocument(out, pieces);
    // Room for the line end a caller adds, so adding it never copies the whole document.
    out.text.reserve(out.text.size() + 1);
    return std::move(out.text);
}

void ExcelConverter::WriteJson(const std::function<void(std::string_view)>& sink) const {
    std::size_t size = 0;
    RowPieces pieces = CompilePieces(size);
    // Every text is checked before the first byte goes out, so a refused document leaves nothing half written.
    CheckTexts();
    JsonOut out;
    out.sink = &sink;
    out.text.reserve(2 * JsonOut::FlushBytes);
    WriteDocument(out, pieces);
    sink(out.text);
}

void ExcelConverter::JsonOut::RowDone() {
    if (sink != nullptr && text.size() >= FlushBytes) {
        (*sink)(text);
        text.clear();
    }
}

ExcelConverter::RowPieces ExcelConverter::CompilePieces(std::size_t& size) const {
    RowPieces pieces(convertedSheets.size());
    size = PlanNode(rootData, 0, pieces);
    return pieces;
}

void ExcelConverter::WriteDocument(JsonOut& out, const RowPieces& pieces) const {
    try {
        WriteNode(out, rootData, 0, pieces);
    } catch (const ConversionError& error) {
        throw ConversionError("cannot convert " + pathText + ": " + error.what());
    }
}

void ExcelConverter::CheckTexts() const {
    try {
        std::vector<std::string_view> columns;
        for (const ConvertedSheet& sheet : convertedSheets) {
            const SheetCellTexts& texts = *sheet.texts;
            if (sheet.keyed) {
                RequireUtf8(texts.Name(), texts.Name(), "", "its name");
            }
            for (std::size_t row : sheet.rows.rows) {
                const SheetCellTexts::RowSpan& span = texts.Rows()[row];
                texts.RowTexts(span, sheet.rows.columnAmount, columns);
                for (std::size_t col = 0; col < columns.size(); ++col) {
                    if (Utf8Text::InvalidAt(columns[col]) != std::string_view::npos) {
                        RequireUtf8(columns[col], texts.Name(),
                                    SheetCellTexts::CellName(span.index, static_cast<int>(col)), "the text");
                    }
                }
            }
        }
    } catch (const ConversionError& error) {
        throw ConversionError("cannot convert " + pathText + ": " + error.what());
    }
}

std::size_t ExcelConverter::PlanNode(const ordered_json& node, int depth, RowPieces& pieces) const {
    std::size_t size = 0;
    auto enter = [&](const JsonStep& step) {
        const int at = depth + step.depth;
        size += 16 + static_cast<std::size_t>(at * JsonText::IndentWidth) + (step.key ? step.key->size() + 8 : 0);
        if (step.value.is_object()) {
            return true;
        }
        for (const ordered_json& item : step.value) {
            std::size_t index = item.get<std::size_t>();
            const ConvertedSheet& sheet = convertedSheets[index];
            int rowDepth = sheet.keyed ? at + 3 : at + 1;
            std::string literal;
            CompileRow(sheet.rows.rowTemplate, rowDepth, pieces[index], literal);
            pieces[index].push_back({literal, -1});
            std::size_t literalSize = static_cast<std::size_t>(rowDepth * JsonText::IndentWidth) + 2;
            for (const RowPiece& piece : pieces[index]) {
                literalSize += piece.literal.size() + (piece.column >= 0 ? 2 : 0);
            }
            size += sheet.rows.rows.size() * literalSize + sheet.texts->TextBytes() + 64 + sheet.texts->Name().size();
        }
        return false;
    };
    WalkJson(node, enter, [](const ordered_json&, int) {});
    return size;
}

namespace {

// Before a member of an object or array: the separator after the one before it, the indent and the key.
void OpenMember(std::string& out, const JsonStep& step, int depth) {
    if (step.depth == 0) {
        return;
    }
    if (step.index > 0) {
        out += ",\n";
    }
    JsonText::AppendIndent(out, depth);
    if (step.key != nullptr) {
        JsonText::AppendString(out, *step.key);
        out += ": ";
    }
}

// After the last member of a non-empty object or array.
void CloseMembers(std::string& out, const ordered_json& value, int depth) {
    out += '\n';
    JsonText::AppendIndent(out, depth);
    out += value.is_object() ? '}' : ']';
}

} // namespace

void ExcelConverter::CompileRow(const ordered_json& node, int depth, std::vector<RowPiece>& pieces,
                                std::string& literal) {
    auto enter = [&](const JsonStep& step) {
        OpenMember(literal, step, depth + step.depth);
        if (step.value.is_string()) {
            pieces.push_back({literal, std::stoi(step.value.get_ref<const std::string&>())});
            literal.clear();
            return false;
        }
        const bool object = step.value.is_object();
        if (step.value.empty()) {
            literal += object ? "{}" : "[]";
            return false;
        }
        literal += object ? "{\n" : "[\n";
        return true;
    };
    WalkJson(node, enter, [&](const ordered_json& value, int at) { CloseMembers(literal, value, depth + at); });
}

void ExcelConverter::WriteNode(JsonOut& out, const ordered_json& node, int depth, const RowPieces& pieces) const {
    auto enter = [&](const JsonStep& step) {
        OpenMember(out.text, step, depth + step.depth);
        if (step.value.is_object()) {
            out.text += step.value.empty() ? "{}" : "{\n";
            return !step.value.empty();
        }
        WriteSheets(out, step.value, depth + step.depth, pieces);
        return false;
    };
    WalkJson(node, enter, [&](const ordered_json& value, int at) { CloseMembers(out.text, value, depth + at); });
}

void ExcelConverter::WriteSheets(JsonOut& out, const ordered_json& node, int depth, const RowPieces& pieces) const {
    std::size_t items = 0;
    for (const ordered_json& item : node) {
        const ConvertedSheet& sheet = convertedSheets[item.get<std::size_t>()];
        items += sheet.keyed ? 1 : sheet.rows.rows.size();
    }
    if (items == 0) {
        out.text += "[]";
        return;
    }
    out.text += "[\n";
    bool first = true;
    for (const ordered_json& item : node) {
        std::size_t index = item.get<std::size_t>();
        if (convertedSheets[index].keyed) {
            out.text += first ? "" : ",\n";
            first = false;
            JsonText::AppendIndent(out.text, depth + 1);
            WriteKeyPairedData(out, index, depth + 1, pieces);
        } else {
            WriteRows(out, index, depth + 1, pieces, first);
        }
    }
    out.text += '\n';
    JsonText::AppendIndent(out.text, depth);
    out.text += ']';
}

void ExcelConverter::WriteKeyPairedData(JsonOut& out, std::size_t index, int depth, const RowPieces& pieces) const {
    const ConvertedSheet& sheet = convertedSheets[index];
    out.text += "{\n";
    JsonText::AppendIndent(out.text, depth + 1);
    out.text += "\"key\": ";
    WriteText(out, sheet.texts->Name(), sheet.texts->Name(), -1, -1);
    out.text += ",\n";
    JsonText::AppendIndent(out.text, depth + 1);
    out.text += "\"entity\": ";
    if (sheet.rows.rows.empty()) {
        out.text += "[]";
    } else {
        out.text += "[\n";
        bool first = true;
        WriteRows(out, index, depth + 2, pieces, first);
        out.text += '\n';
        JsonText::AppendIndent(out.text, depth + 1);
        out.text += ']';
    }
    out.text += '\n';
    JsonText::AppendIndent(out.text, depth);
    out.text += '}';
}

void ExcelConverter::WriteRows(JsonOut& out, std::size_t index, int depth, const RowPieces& pieces, bool& first) const {
    const ConvertedSheet& sheet = convertedSheets[index];
    const SheetCellTexts& texts = *sheet.texts;
    std::vector<std::string_view> columns;
    for (std::size_t row : sheet.rows.rows) {
        const SheetCellTexts::RowSpan& span = texts.Rows()[row];
        texts.RowTexts(span, sheet.rows.columnAmount, columns);
        out.text += first ? "" : ",\n";
        first = false;
        JsonText::AppendIndent(out.text, depth);
        for (const RowPiece& piece : pieces[index]) {
            out.text += piece.literal;
            if (piece.column >= 0) {
                WriteText(out, columns[static_cast<std::size_t>(piece.column)], texts.Name(), span.index, piece.column);
            }
        }
        out.RowDone();
    }
}

void ExcelConverter::WriteText(JsonOut& out, std::string_view text, const std::string& sheetName, int row,
                               int column) const {
    std::size_t invalid = JsonText::AppendString(out.text, text);
    if (invalid != std::string_view::npos) {
        std::string where = row < 0 ? "its name" : "cell " + SheetCellTexts::CellName(row, column) + ": the text";
        throw ConversionError("sheet \"" + sheetName + "\", " + where + " is not valid UTF-8 (at byte " +
                              std::to_string(invalid) + ")");
    }
}

} // namespace Zentrok::ExcelToJson
