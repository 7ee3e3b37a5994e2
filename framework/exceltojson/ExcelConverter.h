#pragma once
// ExcelConverter: reads a whole workbook and builds one JSON document from it.
//
// Sheet 0 defines the models: from row 1 on, column A holds a model id ("#Character") and column B its
// definition text ("name = 0, stats.hp : 3, skill = 4-6"). Every other sheet whose name starts with neither
// "#" nor "~" is a data sheet: A1 is its header ("#Character = data.characters", a trailing "*" for the
// keyed form), row 1 its column header, rows from 2 on its data.
//
// Sheets are kept as compact texts, never as JSON values: `rootData` holds the document's objects and
// arrays, each array the numbers of the converted sheets that go into it, and LoadJson writes the rows
// straight from the texts.

#include "framework/exceltojson/CellFormatter.h"
#include "framework/exceltojson/ReadLimits.h"
#include "framework/exceltojson/SheetBuilder.h"
#include "framework/exceltojson/SheetCellTexts.h"
#include "framework/exceltojson/SheetRows.h"
#include "framework/exceltojson/Workbook.h"

#include "platform/text/Regex.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class ExcelConverter {
public:
    // Reads and converts the workbook. Throws ExcelReadError when it cannot be read and ConversionError
    // when its content does not fit its definitions; both name the file.
    explicit ExcelConverter(const std::filesystem::path& filePath, const ReadLimits& limits = {});

    // The document as indented JSON text (two spaces), every value a string. Throws ConversionError naming
    // the file, the sheet and the cell of a text that is not valid UTF-8.
    std::string LoadJson() const;
    // The same text, handed to `sink` in pieces of about a megabyte as it is written, so the document is never
    // held whole. Every text is checked first: on ConversionError nothing has reached the sink.
    void WriteJson(const std::function<void(std::string_view)>& sink) const;

private:
    struct ConvertedSheet {
        std::unique_ptr<SheetCellTexts> texts;
        SheetRows rows;
        bool keyed = false;
    };
    // A row written out: literal text, then the text of a column (none when column < 0), and so on.
    struct RowPiece {
        std::string literal;
        int column = -1;
    };
    using RowPieces = std::vector<std::vector<RowPiece>>; // by converted sheet
    // The text being written; with a sink it is handed on after a row once it holds FlushBytes.
    struct JsonOut {
        static constexpr std::size_t FlushBytes = 1u << 20;
        std::string text;
        const std::function<void(std::string_view)>* sink = nullptr;
        void RowDone();
    };

    void ReadCells(std::size_t index, CellSink& sink) const;
    void BuildWorkSheetDataWith(std::size_t index);
    void CombineRootDataWith(const std::string& sheetName, const std::vector<std::string>& path, std::size_t converted);
    // Every sheet's row pieces; `size` gets the document's size, nearly.
    RowPieces CompilePieces(std::size_t& size) const;
    void WriteDocument(JsonOut& out, const RowPieces& pieces) const;
    void CheckTexts() const;
    // Compiles every sheet's rows at the depth they are written at; returns the document's size, nearly.
    std::size_t PlanNode(const nlohmann::ordered_json& node, int depth, RowPieces& pieces) const;
    static void CompileRow(const nlohmann::ordered_json& node, int depth, std::vector<RowPiece>& pieces,
                           std::string& literal);
    void WriteNode(JsonOut& out, const nlohmann::ordered_json& node, int depth, const RowPieces& pieces) const;
    // An array of the document: the rows (or keyed objects) of the sheets whose numbers it holds.
    void WriteSheets(JsonOut& out, const nlohmann::ordered_json& node, int depth, const RowPieces& pieces) const;
    void WriteRows(JsonOut& out, std::size_t sheet, int depth, const RowPieces& pieces, bool& first) const;
    void WriteKeyPairedData(JsonOut& out, std::size_t sheet, int depth, const RowPieces& pieces) const;
    // A text of the sheet: its name (row < 0) or a cell's.
    void WriteText(JsonOut& out, std::string_view text, const std::string& sheetName, int row, int column) const;

    std::string pathText;
    platform::Regex sheetMapper;
    platform::Regex modelCapture;
    std::unique_ptr<Workbook> workbook;
    std::unique_ptr<CellFormatter> formatter;
    std::unique_ptr<SheetBuilder> sheetBuilder;
    nlohmann::ordered_json rootData = nlohmann::ordered_json::object();
    std::vector<ConvertedSheet> convertedSheets;
};

} // namespace Zentrok::ExcelToJson
