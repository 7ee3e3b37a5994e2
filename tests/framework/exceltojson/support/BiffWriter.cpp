#include "tests/framework/exceltojson/support/BiffWriter.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace ExcelToJsonTest {

namespace {

void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutDouble(std::string& out, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(out, static_cast<std::uint32_t>(bits));
    Put32(out, static_cast<std::uint32_t>(bits >> 32));
}

void Record(std::string& stream, unsigned type, const std::string& data) {
    Put16(stream, type);
    Put16(stream, static_cast<unsigned>(data.size()));
    stream += data;
}

std::vector<std::uint16_t> Utf16(const std::string& text) {
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += length;
        if (c >= 0x10000) {
            c -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(c));
        }
    }
    return units;
}

bool Narrow(const std::vector<std::uint16_t>& units) {
    for (std::uint16_t unit : units) {
        if (unit > 0xFF) {
            return false;
        }
    }
    return true;
}

// A Unicode string without continuation (FORMAT, BOUNDSHEET, LABEL).
std::string UnicodeString(const std::string& text, bool sixteenBitCount) {
    std::vector<std::uint16_t> units = Utf16(text);
    bool narrow = Narrow(units);
    std::string out;
    if (sixteenBitCount) {
        Put16(out, static_cast<unsigned>(units.size()));
    } else {
        out += static_cast<char>(units.size());
    }
    out += static_cast<char>(narrow ? 0 : 1);
    for (std::uint16_t unit : units) {
        if (narrow) {
            out += static_cast<char>(unit);
        } else {
            Put16(out, unit);
        }
    }
    return out;
}

// Writes records that go on in CONTINUE records once `limit` bytes of data are used.
class ContinuedRecord {
public:
    ContinuedRecord(unsigned recordType, const BiffOptions& writerOptions) : type(recordType), options(writerOptions) {}

    std::size_t Room() const { return options.maxRecordData - current.size(); }
    void Break() {
        parts.push_back(current);
        current.clear();
    }
    void Raw(const std::string& bytes) { current += bytes; }

    // A string: its header never splits, its characters go on after a fresh option byte, its runs split
    // only between runs.
    void String(const std::string& text, const std::vector<std::string>& runs) {
        std::vector<std::uint16_t> units = Utf16(text);
        bool narrow = Narrow(units);
        bool rich = runs.size() > 1;
        std::size_t header = 3 + (rich ? 2 : 0);
        if (Room() < header + (narrow ? 1 : 2)) {
            Break();
        }
        std::string head;
        Put16(head, static_cast<unsigned>(units.size()));
        head += static_cast<char>((narrow ? 0 : 1) | (rich ? 0x08 : 0));
        if (rich) {
            Put16(head, static_cast<unsigned>(runs.size()));
        }
        current += head;
        bool wide = !narrow;
        for (std::size_t i = 0; i < units.size();) {
            std::size_t size = wide ? 2 : 1;
            if (Room() < size) {
                Break();
                wide = !narrow || options.wideContinuations;
                current += static_cast<char>(wide ? 1 : 0);
            }
            if (wide) {
                Put16(current, units[i]);
            } else {
                current += static_cast<char>(units[i]);
            }
            ++i;
        }
        if (rich) {
            std::size_t at = 0;
            for (std::size_t r = 0; r < runs.size(); ++r) {
                if (Room() < 4) {
                    Break();
                }
                Put16(current, static_cast<unsigned>(at));
                Put16(current, r % 2 == 1 ? 5 : 0);
                at += Utf16(runs[r]).size();
            }
        }
    }

    void Finish(std::string& stream) {
        parts.push_back(current);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            Record(stream, i == 0 ? type : 0x003C, parts[i]);
        }
        parts.clear();
        current.clear();
    }

private:
    unsigned type;
    const BiffOptions& options;
    std::vector<std::string> parts;
    std::string current;
};

std::string Bof(unsigned kind) {
    std::string data;
    Put16(data, 0x0600);
    Put16(data, kind);
    Put16(data, 0x0DBB); // build
    Put16(data, 0x07CC); // year
    Put32(data, 0x000100C1);
    Put32(data, 0x00000406);
    return data;
}

std::string CellHeader(int row, int column, int xf) {
    std::string data;
    Put16(data, static_cast<unsigned>(row));
    Put16(data, static_cast<unsigned>(column));
    Put16(data, static_cast<unsigned>(xf));
    return data;
}

// The RK form of a number, when it has one.
bool ToRk(double value, std::uint32_t& rk) {
    for (int scaled = 0; scaled < 2; ++scaled) {
        double v = scaled ? value * 100 : value;
        if (std::floor(v) == v && v >= -(1 << 29) && v < (1 << 29)) {
            if (scaled && static_cast<double>(static_cast<std::int64_t>(v)) / 100 != value) {
                continue;
            }
            rk = (static_cast<std::uint32_t>(static_cast<std::int32_t>(v)) << 2) | 0x02 | (scaled ? 0x01 : 0);
            return true;
        }
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Only the top 30 bits are kept: the two below them hold the flags.
    if ((bits & 0x3FFFFFFFFull) == 0) {
        rk = static_cast<std::uint32_t>(bits >> 32);
        return true;
    }
    return false;
}

std::uint8_t ErrorCode(const std::string& text) {
    static const std::map<std::string, std::uint8_t> codes = {{"#NULL!", 0x00}, {"#DIV/0!", 0x07}, {"#VALUE!", 0x0F},
                                                              {"#REF!", 0x17},  {"#NAME?", 0x1D},  {"#NUM!", 0x24},
                                                              {"#N/A", 0x2A}};
    auto found = codes.find(text);
    if (found == codes.end()) {
        throw std::invalid_argument("no BIFF error code for " + text);
    }
    return found->second;
}

constexpr int FirstCellXf = 15;

} // namespace

std::string BiffWriter::Stream(const WorkbookPlan& plan, const BiffOptions& options) {
    FormatTable formats;
    formats.IndexOf(PlanCell{});
    for (const PlanSheet& sheet : plan.sheets) {
        for (const PlanCell& cell : sheet.cells) {
            formats.IndexOf(cell);
        }
    }
    std::vector<std::string> sharedTexts;
    std::vector<std::vector<std::string>> sharedRuns;
    std::map<std::string, std::uint32_t> sharedIndex;

    std::string stream;
    Record(stream, 0x0809, Bof(0x0005));
    std::string codePage;
    Put16(codePage, 1200);
    Record(stream, 0x0042, codePage);
    std::string dateMode;
    Put16(dateMode, plan.date1904 ? 1 : 0);
    Record(stream, 0x0022, dateMode);
    for (int i = 0; i < 5; ++i) {
        std::string font;
        Put16(font, 200);
        Put16(font, 0);
        Put16(font, 0x7FFF);
        Put16(font, i == 1 ? 700 : 400);
        Put16(font, 0);
        font += std::string(4, '\0');
        font += UnicodeString("Arial", false);
        Record(stream, 0x0031, font);
    }
    for (const auto& [id, code] : options.builtinFormatRecords) {
        std::string format;
        Put16(format, static_cast<unsigned>(id));
        format += UnicodeString(code, true);
        Record(stream, 0x041E, format);
    }
    for (const FormatTable::Entry& entry : formats.entries) {
        if (entry.builtin < 0) {
            std::string format;
            Put16(format, static_cast<unsigned>(entry.id));
            format += UnicodeString(entry.code, true);
            Record(stream, 0x041E, format);
        }
    }
    auto xf = [&](unsigned formatId, bool style) {
        std::string data;
        Put16(data, 0);
        Put16(data, formatId);
        Put16(data, style ? 0xFFF5 : 0x0001);
        Put16(data, 0x20);
        data += std::string(12, '\0');
        Record(stream, 0x00E0, data);
    };
    for (int i = 0; i < FirstCellXf; ++i) {
        xf(0, true);
    }
    for (const FormatTable::Entry& entry : formats.entries) {
        xf(static_cast<unsigned>(entry.id), false);
    }

    std::vector<std::size_t> boundSheetAt;
    for (const PlanSheet& sheet : plan.sheets) {
        boundSheetAt.push_back(stream.size() + 4);
        std::string data;
        Put32(data, 0);
        data += '\0';
        data += '\0';
        data += UnicodeString(sheet.name, false);
        Record(stream, 0x0085, data);
    }

    // The shared strings in first-use order over every sheet.
    if (!options.labels) {
        for (const PlanSheet& sheet : plan.sheets) {
            for (const PlanCell& cell : sheet.cells) {
                if (cell.kind == PlanCell::Kind::Text && cell.formula.empty() &&
                    sharedIndex.emplace(cell.text, static_cast<std::uint32_t>(sharedTexts.size())).second) {
                    sharedTexts.push_back(cell.text);
                    sharedRuns.push_back(cell.runs);
                }
            }
        }
        ContinuedRecord sst(0x00FC, options);
        std::string counts;
        Put32(counts, static_cast<std::uint32_t>(sharedTexts.size()));
        Put32(counts, static_cast<std::uint32_t>(sharedTexts.size()));
        sst.Raw(counts);
        for (std::size_t i = 0; i < sharedTexts.size(); ++i) {
            sst.String(sharedTexts[i], sharedRuns[i]);
        }
        sst.Finish(stream);
    }
    Record(stream, 0x000A, "");

    for (std::size_t s = 0; s < plan.sheets.size(); ++s) {
        const PlanSheet& sheet = plan.sheets[s];
        std::uint32_t position = static_cast<std::uint32_t>(stream.size());
        for (int k = 0; k < 4; ++k) {
            stream[boundSheetAt[s] + static_cast<std::size_t>(k)] = static_cast<char>((position >> (8 * k)) & 0xFF);
        }
        Record(stream, 0x0809, Bof(0x0010));

        std::map<int, std::map<int, const PlanCell*>> grid;
        int lastRow = 0;
        int lastColumn = 0;
        for (const PlanCell& cell : sheet.cells) {
            grid[cell.row][cell.column] = &cell;
            lastRow = std::max(lastRow, cell.row + 1);
            lastColumn = std::max(lastColumn, cell.column + 1);
        }
        std::string dimensions;
        Put32(dimensions, 0);
        Put32(dimensions, static_cast<std::uint32_t>(lastRow));
        Put16(dimensions, 0);
        Put16(dimensions, static_cast<unsigned>(lastColumn));
        Put16(dimensions, 0);
        Record(stream, 0x0200, dimensions);

        for (const auto& [row, cells] : grid) {
            std::vector<const PlanCell*> ordered;
            for (const auto& [column, cell] : cells) {
                ordered.push_back(cell);
            }
            for (std::size_t i = 0; i < ordered.size();) {
                const PlanCell& cell = *ordered[i];
                int xfIndex = FirstCellXf + formats.IndexOf(cell);
                std::uint32_t rk = 0;
                // Runs of neighbouring RK numbers or blanks share one MULRK or MULBLANK record.
                auto runLength = [&](auto fits) {
                    std::size_t end = i;
                    while (end < ordered.size() && fits(*ordered[end]) &&
                           ordered[end]->column == cell.column + static_cast<int>(end - i)) {
                        ++end;
                    }
                    return end - i;
                };
                auto isRk = [&](const PlanCell& c) {
                    std::uint32_t ignored = 0;
                    return c.kind == PlanCell::Kind::Number && c.formula.empty() && !options.plainNumbers &&
                           ToRk(c.number, ignored);
                };
                auto isBlank = [](const PlanCell& c) { return c.kind == PlanCell::Kind::Blank; };
                if (isRk(cell) && runLength(isRk) >= 2) {
                    std::size_t count = runLength(isRk);
                    std::string data;
                    Put16(data, static_cast<unsigned>(row));
                    Put16(data, static_cast<unsigned>(cell.column));
                    for (std::size_t k = i; k < i + count; ++k) {
                        ToRk(ordered[k]->number, rk);
                        Put16(data, static_cast<unsigned>(FirstCellXf + formats.IndexOf(*ordered[k])));
                        Put32(data, rk);
                    }
                    Put16(data, static_cast<unsigned>(cell.column + static_cast<int>(count) - 1));
                    Record(stream, 0x00BD, data);
                    i += count;
                    continue;
                }
                if (isBlank(cell) && runLength(isBlank) >= 2) {
                    std::size_t count = runLength(isBlank);
                    std::string data;
                    Put16(data, static_cast<unsigned>(row));
                    Put16(data, static_cast<unsigned>(cell.column));
                    for (std::size_t k = i; k < i + count; ++k) {
                        Put16(data, static_cast<unsigned>(FirstCellXf + formats.IndexOf(*ordered[k])));
                    }
                    Put16(data, static_cast<unsigned>(cell.column + static_cast<int>(count) - 1));
                    Record(stream, 0x00BE, data);
                    i += count;
                    continue;
                }
                std::string data = CellHeader(row, cell.column, xfIndex);
                if (!cell.formula.empty()) {
                    std::string result;
                    switch (cell.kind) {
                    case PlanCell::Kind::Number:
                        PutDouble(result, cell.number);
                        break;
                    case PlanCell::Kind::Text:
                        result = std::string("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8);
                        if (cell.text.empty()) {
                            result[0] = 3;
                        }
                        break;
                    case PlanCell::Kind::Boolean:
                        result = std::string("\x01\x00\x00\x00\x00\x00\xFF\xFF", 8);
                        result[2] = cell.boolean ? 1 : 0;
                        break;
                    case PlanCell::Kind::Error:
                        result = std::string("\x02\x00\x00\x00\x00\x00\xFF\xFF", 8);
                        result[2] = static_cast<char>(ErrorCode(cell.text));
                        break;
                    case PlanCell::Kind::Blank:
                        throw std::invalid_argument("a formula needs a cached value");
                    }
                    data += result;
                    Put16(data, 0);
                    Put32(data, 0);
                    // The formula text is not kept: a tInt token stands for it.
                    Put16(data, 3);
                    data += '\x1E';
                    Put16(data, 1);
                    Record(stream, 0x0006, data);
                    if (cell.kind == PlanCell::Kind::Text && !cell.text.empty()) {
                        ContinuedRecord string(0x0207, options);
                        string.String(cell.text, {});
                        string.Finish(stream);
                    }
                } else if (cell.kind == PlanCell::Kind::Text && options.labels) {
                    data += UnicodeString(cell.text, true);
                    Record(stream, 0x0204, data);
                } else if (cell.kind == PlanCell::Kind::Text) {
                    Put32(data, sharedIndex.at(cell.text));
                    Record(stream, 0x00FD, data);
                } else if (cell.kind == PlanCell::Kind::Number && isRk(cell)) {
                    ToRk(cell.number, rk);
                    Put32(data, rk);
                    Record(stream, 0x027E, data);
                } else if (cell.kind == PlanCell::Kind::Number) {
                    PutDouble(data, cell.number);
                    Record(stream, 0x0203, data);
                } else if (cell.kind == PlanCell::Kind::Boolean) {
                    data += static_cast<char>(cell.boolean ? 1 : 0);
                    data += '\0';
                    Record(stream, 0x0205, data);
                } else if (cell.kind == PlanCell::Kind::Error) {
                    data += static_cast<char>(ErrorCode(cell.text));
                    data += '\1';
                    Record(stream, 0x0205, data);
                } else {
                    Record(stream, 0x0201, data);
                }
                ++i;
            }
        }
        Record(stream, 0x000A, "");
    }
    return stream;
}

void BiffWriter::Write(const WorkbookPlan& plan, const std::filesystem::path& path, const BiffOptions& options) {
    WriteStream(Stream(plan, options), path);
}

void BiffWriter::WriteStream(const std::string& bytes, const std::filesystem::path& path, const std::string& name) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });
    GError* error = nullptr;
    GsfOutput* output = gsf_output_stdio_new(path.c_str(), &error);
    if (output == nullptr) {
        std::string message = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot create " + path.string() + ": " + message);
    }
    GsfOutfile* container = gsf_outfile_msole_new(output);
    GsfOutput* stream = gsf_outfile_new_child(container, name.c_str(), FALSE);
    bool written = gsf_output_write(stream, bytes.size(), reinterpret_cast<const guint8*>(bytes.data())) != 0;
    written = gsf_output_close(stream) != 0 && written;
    g_object_unref(stream);
    written = gsf_output_close(GSF_OUTPUT(container)) != 0 && written;
    g_object_unref(container);
    g_object_unref(output);
    if (!written) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace ExcelToJsonTest
