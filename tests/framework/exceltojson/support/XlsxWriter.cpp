#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <zip.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace ExcelToJsonTest {

namespace {

// XML escapes, plus the workbook escapes: control characters as _xHHHH_, and a literal "_xHHHH_" with its
// underscore escaped so it is not read as one.
std::string Escape(const std::string& text) {
    auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '_' && i + 6 < text.size() && text[i + 1] == 'x' && isHex(text[i + 2]) && isHex(text[i + 3]) &&
            isHex(text[i + 4]) && isHex(text[i + 5]) && text[i + 6] == '_') {
            out += "_x005F_";
            continue;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') {
                char escaped[16];
                std::snprintf(escaped, sizeof escaped, "_x%04X_", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string Reference(int row, int column) {
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters + std::to_string(row + 1);
}

std::string Number(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string TextElement(const std::string& text) {
    return "<t xml:space=\"preserve\">" + Escape(text) + "</t>";
}

// The body of a string item: plain, or one run per piece with a font of its own.
std::string StringItem(const PlanCell& cell) {
    if (cell.runs.empty()) {
        return TextElement(cell.text);
    }
    std::string out;
    for (std::size_t i = 0; i < cell.runs.size(); ++i) {
        out += "<r>" + std::string(i % 2 == 1 ? "<rPr><b/><sz val=\"11\"/></rPr>" : "") + TextElement(cell.runs[i]) +
               "</r>";
    }
    // A phonetic reading, which is not part of the shown text.
    out += "<rPh sb=\"0\" eb=\"1\"><t>yomi</t></rPh>";
    return out;
}

const char* Header = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char* MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* RelTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

} // namespace

std::map<std::string, std::string> XlsxWriter::Parts(const WorkbookPlan& plan, const XlsxOptions& options) {
    std::map<std::string, std::string> parts;
    FormatTable formats;
    std::vector<std::string> shared;

    std::string types =
        std::string(Header) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    std::string workbook = std::string(Header) + "<workbook xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\">" +
                           "<workbookPr" + (plan.date1904 ? " date1904=\"1\"" : "") + "/><sheets>";
    std::string workbookRels =
        std::string(Header) + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";

    for (std::size_t s = 0; s < plan.sheets.size(); ++s) {
        const PlanSheet& sheet = plan.sheets[s];
        std::string id = "rId" + std::to_string(s + 1);
        std::string part = "worksheets/sheet" + std::to_string(s + 1) + ".xml";
        types += "<Override PartName=\"/xl/" + part +
                 "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        workbook += "<sheet name=\"" + Escape(sheet.name) + "\" sheetId=\"" + std::to_string(s + 1) + "\" r:id=\"" +
                    id + "\"/>";
        workbookRels += "<Relationship Id=\"" + id + "\" Type=\"" + RelTypes + "worksheet\" Target=\"" + part + "\"/>";

        std::map<int, std::map<int, const PlanCell*>> grid;
        for (const PlanCell& cell : sheet.cells) {
            grid[cell.row][cell.column] = &cell;
        }
        std::string xml =
            std::string(Header) + "<worksheet xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\"><sheetData>";
        for (const auto& [row, cells] : grid) {
            xml += "<row r=\"" + std::to_string(row + 1) + "\">";
            for (const auto& [column, cell] : cells) {
                int style = formats.IndexOf(*cell);
                std::string attributes = " r=\"" + Reference(row, column) + "\"" +
                                         (style != 0 ? " s=\"" + std::to_string(style) + "\"" : "");
                std::string formula = cell->formula.empty() ? "" : "<f>" + Escape(cell->formula) + "</f>";
                switch (cell->kind) {
                case PlanCell::Kind::Text:
                    if (!cell->formula.empty()) {
                        xml += "<c" + attributes + " t=\"str\">" + formula + "<v>" + Escape(cell->text) + "</v></c>";
                    } else if (options.inlineStrings) {
                        xml += "<c" + attributes + " t=\"inlineStr\"><is>" + StringItem(*cell) + "</is></c>";
                    } else {
                        xml += "<c" + attributes + " t=\"s\"><v>" + std::to_string(shared.size()) + "</v></c>";
                        shared.push_back(StringItem(*cell));
                    }
                    break;
                case PlanCell::Kind::Number:
                    xml += "<c" + attributes + ">" + formula + "<v>" + Number(cell->number) + "</v></c>";
                    break;
                case PlanCell::Kind::Boolean:
                    xml += "<c" + attributes + " t=\"b\">" + formula + "<v>" + (cell->boolean ? "1" : "0") + "</v></c>";
                    break;
                case PlanCell::Kind::Error:
                    xml += "<c" + attributes + " t=\"e\">" + formula + "<v>" + Escape(cell->text) + "</v></c>";
                    break;
                case PlanCell::Kind::Blank:
                    xml += "<c" + attributes + "/>";
                    break;
                }
            }
            xml += "</row>";
        }
        xml += "</sheetData></worksheet>";
        parts["xl/" + part] = xml;
    }
    workbook += "</sheets></workbook>";
    std::size_t sheetCount = plan.sheets.size();
    workbookRels += "<Relationship Id=\"rId" + std::to_string(sheetCount + 1) + "\" Type=\"" + RelTypes +
                    "styles\" Target=\"styles.xml\"/>";
    workbookRels += "<Relationship Id=\"rId" + std::to_string(sheetCount + 2) + "\" Type=\"" + RelTypes +
                    "sharedStrings\" Target=\"sharedStrings.xml\"/>";
    workbookRels += "</Relationships>";
    types += "</Types>";

    std::string strings = std::string(Header) + "<sst xmlns=\"" + MainNs + "\" count=\"" +
                          std::to_string(shared.size()) + "\" uniqueCount=\"" + std::to_string(shared.size()) + "\">";
    for (const std::string& item : shared) {
        strings += "<si>" + item + "</si>";
    }
    strings += "</sst>";

    formats.IndexOf(PlanCell{});
    std::string numFmts;
    std::string xfs;
    int customCount = 0;
    for (const FormatTable::Entry& entry : formats.entries) {
        if (entry.builtin < 0) {
            numFmts +=
                "<numFmt numFmtId=\"" + std::to_string(entry.id) + "\" formatCode=\"" + Escape(entry.code) + "\"/>";
            ++customCount;
        }
        xfs += "<xf numFmtId=\"" + std::to_string(entry.id) + "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"" +
               (entry.id != 0 ? " applyNumberFormat=\"1\"" : "") + "/>";
    }
    std::string styles =
        std::string(Header) + "<styleSheet xmlns=\"" + MainNs + "\">" +
        (customCount > 0 ? "<numFmts count=\"" + std::to_string(customCount) + "\">" + numFmts + "</numFmts>" : "") +
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
        "<borders count=\"1\"><border/></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"" +
        std::to_string(formats.entries.size()) + "\">" + xfs + "</cellXfs></styleSheet>";

    parts["[Content_Types].xml"] = types;
    parts["_rels/.rels"] = std::string(Header) +
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                           "<Relationship Id=\"rId1\" Type=\"" +
                           RelTypes + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    parts["xl/workbook.xml"] = workbook;
    parts["xl/_rels/workbook.xml.rels"] = workbookRels;
    parts["xl/styles.xml"] = styles;
    parts["xl/sharedStrings.xml"] = strings;
    for (const auto& [name, content] : options.parts) {
        if (content.empty()) {
            parts.erase(name);
        } else {
            parts[name] = content;
        }
    }
    return parts;
}

void XlsxWriter::Write(const WorkbookPlan& plan, const std::filesystem::path& path, const XlsxOptions& options) {
    WriteParts(Parts(plan, options), path);
}

void XlsxWriter::WriteParts(const std::map<std::string, std::string>& parts, const std::filesystem::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot create " + path.string());
    }
    // The content types part comes first, as spreadsheet programs write it.
    std::vector<const std::pair<const std::string, std::string>*> ordered;
    for (const auto& part : parts) {
        if (part.first == "[Content_Types].xml") {
            ordered.insert(ordered.begin(), &part);
        } else {
            ordered.push_back(&part);
        }
    }
    for (const auto* part : ordered) {
        zip_source_t* source = zip_source_buffer(archive, part->second.data(), part->second.size(), 0);
        zip_int64_t index =
            source == nullptr ? -1 : zip_file_add(archive, part->first.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + part->first + " to " + path.string());
        }
        // A fixed time keeps generated fixtures byte for byte the same.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 1704067200, 0);
    }
    if (zip_close(archive) != 0) {
        std::string message = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write " + path.string() + ": " + message);
    }
}

} // namespace ExcelToJsonTest
