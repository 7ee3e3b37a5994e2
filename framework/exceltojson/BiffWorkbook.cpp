#include "framework/exceltojson/BiffWorkbook.h"

#include "framework/exceltojson/BiffData.h"
#include "framework/exceltojson/BiffRecordReader.h"
#include "framework/exceltojson/BuiltinFormats.h"
#include "framework/exceltojson/CompoundFile.h"
#include "framework/exceltojson/WorkbookError.h"

#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace Zentrok::ExcelToJson {

namespace {

using Reason = WorkbookError::Reason;

namespace Record {
constexpr std::uint16_t Formula = 0x0006;
constexpr std::uint16_t Eof = 0x000A;
constexpr std::uint16_t DateMode = 0x0022;
constexpr std::uint16_t FilePass = 0x002F;
constexpr std::uint16_t CodePage = 0x0042;
constexpr std::uint16_t BoundSheet = 0x0085;
constexpr std::uint16_t MulRk = 0x00BD;
constexpr std::uint16_t MulBlank = 0x00BE;
constexpr std::uint16_t RString = 0x00D6;
constexpr std::uint16_t Xf = 0x00E0;
constexpr std::uint16_t Sst = 0x00FC;
constexpr std::uint16_t LabelSst = 0x00FD;
constexpr std::uint16_t Blank = 0x0201;
constexpr std::uint16_t Number = 0x0203;
constexpr std::uint16_t Array = 0x0221;
constexpr std::uint16_t Table = 0x0236;
constexpr std::uint16_t SharedFormula = 0x04BC;
constexpr std::uint16_t Label = 0x0204;
constexpr std::uint16_t BoolErr = 0x0205;
constexpr std::uint16_t String = 0x0207;
constexpr std::uint16_t Rk = 0x027E;
constexpr std::uint16_t Format = 0x041E;
constexpr std::uint16_t Bof = 0x0809;
} // namespace Record

constexpr std::uint16_t Biff8 = 0x0600;
constexpr std::uint16_t GlobalsSubstream = 0x0005;
constexpr std::uint16_t WorksheetSubstream = 0x0010;
constexpr std::uint16_t MacroSheetSubstream = 0x0040;
constexpr std::uint8_t VisualBasicModule = 6;

BiffData DataOf(const BiffRecord& record, std::vector<std::string_view> continuations = {}) {
    std::vector<std::string_view> segments{record.data};
    segments.insert(segments.end(), continuations.begin(), continuations.end());
    return BiffData(std::move(segments), record);
}

// An RK value: a 30-bit integer or the top 30 bits of a double, possibly divided by 100.
double RkValue(std::uint32_t rk) {
    double value = 0;
    if ((rk & 0x02) != 0) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) != 0 ? value / 100 : value;
}

std::string ErrorText(std::uint8_t code, const BiffRecord& record) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2A:
        return "#N/A";
    case 0x2B:
        return "#GETTING_DATA";
    default:
        throw BiffError(BiffRecordReader::Describe(record) + " holds unknown error code " + std::to_string(code));
    }
}

// Row, column and style: how every cell record starts. Returns the row.
int CellStart(BiffData& data, Cell& cell) {
    int row = data.U16();
    cell.column = data.U16();
    cell.style = data.U16();
    return row;
}

void SetNumber(Cell& cell, double value, const BiffRecord& record) {
    if (!std::isfinite(value)) {
        throw BiffError(BiffRecordReader::Describe(record) + " holds a value that is not a number");
    }
    cell.kind = CellKind::Number;
    cell.number = value;
}

// The cell records of one sheet, gathered into a sheet. A FORMULA with a text result leaves its cell
// pending until the STRING record that follows it.
class CellRecords {
public:
    CellRecords(CellSink& cells, const std::vector<std::string>& strings) : sink(cells), sharedStrings(strings) {}

    void Read(const BiffRecord& record, BiffRecordReader& reader) {
        CheckFixedSize(record);
        if (pending && record.type != Record::String && record.type != Record::SharedFormula &&
            record.type != Record::Array && record.type != Record::Table) {
            pending.reset(); // a string result without its STRING record shows nothing
        }
        switch (record.type) {
        case Record::Number:
        case Record::Rk: {
            BiffData data = DataOf(record);
            Cell cell;
            int row = CellStart(data, cell);
            SetNumber(cell, record.type == Record::Rk ? RkValue(data.U32()) : data.F64(), record);
            sink.Add(row, cell);
            break;
        }
        case Record::MulRk: {
            BiffData data = DataOf(record);
            int row = data.U16();
            std::uint16_t first = data.U16();
            if (data.Remaining() < 2 || (data.Remaining() - 2) % 6 != 0) {
                throw BiffError(BiffRecordReader::Describe(record) + " (MULRK) has a broken length");
            }
            std::size_t count = (data.Remaining() - 2) / 6;
            std::vector<Cell> cells(count);
            for (std::size_t i = 0; i < count; ++i) {
                cells[i].column = static_cast<int>(first + i);
                cells[i].style = data.U16();
                SetNumber(cells[i], RkValue(data.U32()), record);
            }
            std::uint16_t last = data.U16();
            if (last < first || static_cast<std::size_t>(last) - first + 1 != count) {
                throw BiffError(BiffRecordReader::Describe(record) + " (MULRK) names columns " + std::to_string(first) +
                                " to " + std::to_string(last) + " for " + std::to_string(count) + " values");
            }
            for (Cell& cell : cells) {
                sink.Add(row, cell);
            }
            break;
        }
        case Record::Label:
        case Record::RString: {
            BiffData data = DataOf(record, reader.TakeContinuations());
            Cell cell;
            int row = CellStart(data, cell);
            cell.text = data.UnicodeString();
            sink.Add(row, cell);
            break;
        }
        case Record::LabelSst: {
            BiffData data = DataOf(record);
            Cell cell;
            int row = CellStart(data, cell);
            std::uint32_t at = data.U32();
            if (at >= sharedStrings.size()) {
                throw BiffError(BiffRecordReader::Describe(record) + " refers to shared string " + std::to_string(at) +
                                " of " + std::to_string(sharedStrings.size()));
            }
            cell.text = sharedStrings[at];
            sink.Add(row, cell);
            break;
        }
        case Record::BoolErr: {
            BiffData data = DataOf(record);
            Cell cell;
            int row = CellStart(data, cell);
            std::uint8_t value = data.U8();
            if (data.U8() != 0) {
                cell.kind = CellKind::Error;
                cell.text = ErrorText(value, record);
            } else {
                cell.kind = CellKind::Boolean;
                cell.boolean = value != 0;
            }
            sink.Add(row, cell);
            break;
        }
        case Record::Formula: {
            BiffData data = DataOf(record);
            Cell cell;
            int row = CellStart(data, cell);
            unsigned char result[8];
            for (unsigned char& byte : result) {
                byte = data.U8();
            }
            if (result[6] != 0xFF || result[7] != 0xFF) {
                double value = 0;
                std::memcpy(&value, result, sizeof value);
                SetNumber(cell, value, record);
                sink.Add(row, cell);
                break;
            }
            switch (result[0]) {
            case 0: // the text follows in a STRING record
                pending = PendingString{row, std::move(cell)};
                break;
            case 1:
                cell.kind = CellKind::Boolean;
                cell.boolean = result[2] != 0;
                sink.Add(row, cell);
                break;
            case 2:
                cell.kind = CellKind::Error;
                cell.text = ErrorText(result[2], record);
                sink.Add(row, cell);
                break;
            case 3: // an empty text
                sink.Add(row, cell);
                break;
            default:
                throw BiffError(BiffRecordReader::Describe(record) + " has an unknown result type " +
                                std::to_string(result[0]));
            }
            break;
        }
        case Record::String: {
            BiffData data = DataOf(record, reader.TakeContinuations());
            std::string text = data.UnicodeString();
            if (pending) {
                pending->cell.text = std::move(text);
                sink.Add(pending->row, pending->cell);
                pending.reset();
            }
            break;
        }
        case Record::Blank:
        case Record::MulBlank:
        default:
            break;
        }
    }

private:
    // Cell records of one size: a different length means the record, and every record after it, is misread.
    static void CheckFixedSize(const BiffRecord& record) {
        struct Fixed {
            std::uint16_t type;
            const char* name;
            std::size_t size;
        };
        static constexpr Fixed fixed[] = {{Record::Number, "NUMBER", 14},
                                          {Record::Rk, "RK", 10},
                                          {Record::LabelSst, "LABELSST", 10},
                                          {Record::BoolErr, "BOOLERR", 8},
                                          {Record::Blank, "BLANK", 6}};
        for (const Fixed& entry : fixed) {
            if (entry.type == record.type && record.data.size() != entry.size) {
                throw BiffError(BiffRecordReader::Describe(record) + " (" + entry.name + ") holds " +
                                std::to_string(record.data.size()) + " bytes, but that record always holds " +
                                std::to_string(entry.size));
            }
        }
    }

    struct PendingString {
        int row;
        Cell cell;
    };

    CellSink& sink;
    const std::vector<std::string>& sharedStrings;
    std::optional<PendingString> pending;
};

} // namespace

BiffWorkbook::BiffWorkbook(const std::filesystem::path& path, const ReadLimits& limits) : pathText(path.string()) {
    std::uint64_t limit = std::min(limits.entryBytes, limits.totalBytes);
    auto found = CompoundFile::ReadStream(path, {"Workbook", "WORKBOOK", "workbook"}, limit);
    if (!found) {
        if (CompoundFile::HasStream(path, "Book")) {
            throw WorkbookError(Reason::Unsupported,
                                "unsupported workbook " + pathText +
                                    ": it is in the Excel 5/95 format (BIFF5); save it as an Excel 97-2003 or .xlsx "
                                    "workbook");
        }
        if (CompoundFile::HasStream(path, "EncryptionInfo")) {
            throw WorkbookError(Reason::Unsupported, "unsupported workbook " + pathText + ": it is password-protected");
        }
        throw WorkbookError(Reason::NotAWorkbook,
                            "not a workbook: " + pathText + " is a compound file without a Workbook stream");
    }
    stream = std::move(found->bytes);
    try {
        ReadGlobals();
    } catch (const BiffError& error) {
        throw WorkbookError(Reason::Damaged, "damaged workbook " + pathText + ": " + error.what());
    }
}

void BiffWorkbook::ReadGlobals() {
    BiffRecordReader reader(stream, 0);
    BiffRecord bof = reader.Next();
    if (bof.type != Record::Bof) {
        throw WorkbookError(Reason::Unsupported, "unsupported workbook " + pathText +
                                                     ": its Workbook stream does not start with a BIFF8 BOF record");
    }
    BiffData bofData = DataOf(bof);
    std::uint16_t version = bofData.U16();
    std::uint16_t kind = bofData.U16();
    if (version != Biff8 || kind != GlobalsSubstream) {
        throw WorkbookError(Reason::Unsupported,
                            "unsupported workbook " + pathText + ": it is not in the Excel 97-2003 format (BIFF8)");
    }

    std::map<std::uint16_t, std::string> customFormats;
    std::vector<std::uint16_t> styleFormatIds;
    for (;;) {
        if (reader.AtEnd()) {
            throw BiffError("the workbook globals end without an EOF record");
        }
        BiffRecord record = reader.Next();
        if (record.type == Record::Eof) {
            break;
        }
        switch (record.type) {
        case Record::FilePass:
            throw WorkbookError(Reason::Unsupported, "unsupported workbook " + pathText + ": it is password-protected");
        case Record::BoundSheet: {
            BiffData data = DataOf(record);
            SheetEntry entry;
            entry.position = data.U32();
            data.U8(); // visibility: hidden sheets are still sheets
            std::uint8_t type = data.U8();
            entry.name = data.UnicodeString(false);
            if (type != VisualBasicModule) {
                sheets.push_back(std::move(entry));
            }
            break;
        }
        case Record::Sst: {
            BiffData data = DataOf(record, reader.TakeContinuations());
            data.U32(); // total references
            std::uint32_t unique = data.U32();
            // Each string takes at least 3 bytes; never trust the count for the reservation.
            sharedStrings.reserve(std::min<std::size_t>(unique, data.Remaining() / 3));
            for (std::uint32_t i = 0; i < unique; ++i) {
                sharedStrings.push_back(data.UnicodeString());
            }
            break;
        }
        case Record::Format: {
            BiffData data = DataOf(record);
            std::uint16_t id = data.U16();
            customFormats[id] = data.UnicodeString();
            break;
        }
        case Record::Xf: {
            BiffData data = DataOf(record);
            data.U16(); // font
            styleFormatIds.push_back(data.U16());
            break;
        }
        case Record::DateMode:
            date1904 = DataOf(record).U16() == 1;
            break;
        case Record::CodePage:
            codePage = DataOf(record).U16();
            break;
        default:
            break;
        }
    }
    for (std::uint16_t id : styleFormatIds) {
        auto found = customFormats.find(id);
        styleFormats.push_back(BuiltinFormats::Resolve(id, found != customFormats.end() ? &found->second : nullptr));
    }
    if (sheets.empty()) {
        throw BiffError("the workbook lists no sheets");
    }
}

const std::string& BiffWorkbook::NumberFormat(std::uint32_t style) const {
    return FormatOfStyle(styleFormats, style);
}

void BiffWorkbook::ReadCells(std::size_t index, CellSink& sink) const {
    const SheetEntry& entry = sheets.at(index);
    const std::string context = "unreadable sheet \"" + entry.name + "\" in " + pathText;
    try {
        if (entry.position >= stream.size()) {
            throw BiffError("its data would start at offset " + std::to_string(entry.position) +
                            ", past the end of the " + std::to_string(stream.size()) + "-byte stream");
        }
        BiffRecordReader reader(stream, entry.position);
        BiffRecord bof = reader.Next();
        if (bof.type != Record::Bof) {
            throw BiffError("no BOF record at offset " + std::to_string(entry.position));
        }
        BiffData bofData = DataOf(bof);
        bofData.U16();
        std::uint16_t kind = bofData.U16();
        // Charts and other substreams hold no cells.
        if (kind != WorksheetSubstream && kind != MacroSheetSubstream) {
            return;
        }

        CellRecords cells(sink, sharedStrings);
        int depth = 1;
        while (depth > 0) {
            if (reader.AtEnd()) {
                throw BiffError("the sheet's records end without an EOF record");
            }
            BiffRecord record = reader.Next();
            if (record.type == Record::Bof) {
                ++depth; // an embedded chart
                continue;
            }
            if (record.type == Record::Eof) {
                --depth;
                continue;
            }
            if (depth > 1) {
                continue;
            }
            cells.Read(record, reader);
        }
    } catch (const BiffError& error) {
        throw WorkbookError(Reason::UnreadableSheet, context + ": " + error.what());
    }
}

} // namespace Zentrok::ExcelToJson
