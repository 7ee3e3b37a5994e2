#include "framework/exceltojson/XlsxWorkbook.h"

#include "framework/exceltojson/BuiltinFormats.h"
#include "framework/exceltojson/DateSerial.h"
#include "framework/exceltojson/Utf8Text.h"
#include "framework/exceltojson/WorkbookError.h"
#include "framework/exceltojson/XmlPart.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace Zentrok::ExcelToJson {

namespace {

using Reason = WorkbookError::Reason;

constexpr int MaxColumns = 16384;
constexpr int MaxRows = 1048576;

struct Relationship {
    std::string type;
    std::string target; // resolved part name
};

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string Directory(const std::string& part) {
    std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash);
}

// A relationship target relative to `base` (or absolute from the package root) as a part name.
std::string ResolvePart(const std::string& base, const std::string& target) {
    std::string decoded;
    for (std::size_t i = 0; i < target.size(); ++i) {
        auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        if (target[i] == '%' && i + 2 < target.size() && hex(target[i + 1]) && hex(target[i + 2])) {
            decoded += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += target[i];
        }
    }
    std::string joined = !decoded.empty() && decoded[0] == '/' ? decoded.substr(1)
                         : base.empty()                        ? decoded
                                                               : base + "/" + decoded;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t slash = joined.find('/', start);
        std::string segment = joined.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..") {
            if (!segments.empty()) {
                segments.pop_back();
            }
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    std::string result;
    for (const std::string& segment : segments) {
        result += (result.empty() ? "" : "/") + segment;
    }
    return result;
}

// Workbook strings escape characters XML cannot hold as _xHHHH_ (and a literal "_x" as _x005F_x).
std::string DecodeEscapes(std::string_view text) {
    if (text.find("_x") == std::string_view::npos) {
        return std::string(text);
    }
    auto unitAt = [&](std::size_t i) -> int {
        if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_') {
            return -1;
        }
        int value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + i + 2, text.data() + i + 6, value, 16);
        return ec == std::errc() && ptr == text.data() + i + 6 ? value : -1;
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        int unit = unitAt(i);
        if (unit < 0) {
            out += text[i++];
            continue;
        }
        i += 7;
        char32_t c = static_cast<char32_t>(unit);
        if (unit >= 0xD800 && unit < 0xDC00) {
            int low = unitAt(i);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                i += 7;
            } else {
                c = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            c = 0xFFFD;
        }
        Utf8Text::Append(out, c);
    }
    return out;
}

// The text a tree reader gives for an element: its first character data or CDATA child, or white space
// when that is the element's only child.
class ElementText {
public:
    void Begin() {
        nodes = 0;
        found = false;
        text.clear();
        space.clear();
    }
    void Child() { ++nodes; }
    void Add(std::string_view piece, bool whitespaceOnly) {
        ++nodes;
        if (whitespaceOnly) {
            if (nodes == 1) {
                space.assign(piece);
            }
        } else if (!found) {
            text.assign(piece);
            found = true;
        }
    }
    std::string_view End() const { return found ? std::string_view(text) : nodes == 1 ? std::string_view(space) : ""; }

private:
    int nodes = 0;
    bool found = false;
    std::string text;
    std::string space;
};

// The text of a string item (<si>, <is>): its own <t>, or the <t> of each rich-text run; phonetic runs are
// not shown. Fed the events inside the item, with depths counted from it: 1 for its children (and for the
// texts directly inside them).
class StringItem {
public:
    void Begin() {
        raw.clear();
        inRun = false;
        inText = false;
        overlong = false;
    }
    void Start(int depth, std::string_view name) {
        if (inText) {
            if (depth == textDepth + 1) {
                current.Child();
            }
        } else if (depth == 1 && name == "t") { // NOLINT(bugprone-branch-clone): a text alone or in a run
            StartText(depth);
        } else if (depth == 1 && name == "r") {
            inRun = true;
        } else if (depth == 2 && inRun && name == "t") {
            StartText(depth);
        }
    }
    void End(int depth) {
        if (inText && depth == textDepth) {
            std::string_view piece = current.End();
            // An escape (_xHHHH_) is seven bytes for one character: past this the text is surely too long.
            if (raw.size() + piece.size() > 7 * MaxCellTextLength + 7) {
                overlong = true;
            } else if (!overlong) {
                raw.append(piece);
            }
            inText = false;
        } else if (depth == 1) {
            inRun = false;
        }
    }
    void Text(int depth, std::string_view text, bool whitespaceOnly) {
        if (inText && depth == textDepth) {
            current.Add(text, whitespaceOnly);
        }
    }
    // The text; Overlong() tells whether it is longer than a cell may hold (and then perhaps only part of it).
    std::string Finish() {
        std::string text = DecodeEscapes(raw);
        overlong = overlong || Utf8Text::Utf16Length(text) > MaxCellTextLength;
        return text;
    }
    bool Overlong() const { return overlong; }
    void MarkOverlong() { overlong = true; }

private:
    void StartText(int depth) {
        inText = true;
        textDepth = depth;
        current.Begin();
    }

    std::string raw;
    ElementText current;
    bool inRun = false;
    bool inText = false;
    bool overlong = false;
    int textDepth = 0;
};

// pugixml's reading of an integer attribute: leading white space, a sign, "0x" for hexadecimal, digits up to
// the first other character, clamped; a negative number read as unsigned wraps.
long long IntegerAttribute(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) {
        ++i;
    }
    negative = i < text.size() && text[i] == '-';
    i += i < text.size() && (text[i] == '-' || text[i] == '+') ? 1 : 0;
    int base = 10;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    unsigned long long value = 0;
    auto [ptr, error] = std::from_chars(text.data() + i, text.data() + text.size(), value, base);
    (void)ptr;
    constexpr unsigned long long largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (error == std::errc::result_out_of_range || value > largest) {
        return negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    return negative ? -static_cast<long long>(value) : static_cast<long long>(value);
}

std::uint32_t StyleAttribute(std::string_view text) {
    bool negative = false;
    long long value = IntegerAttribute(text, negative);
    if (negative) {
        return static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(std::min(-value, 2147483648ll)));
    }
    return static_cast<std::uint32_t>(std::min(value, 4294967295ll));
}

// "C12" -> column 2, row 11 (zero-based); false when it is not a cell reference in range.
bool ParseReference(std::string_view reference, int& column, int& row) {
    std::size_t i = 0;
    long long col = 0;
    // ASCII by hand: the locale-aware character functions are a measurable part of reading a sheet.
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    while (i < reference.size() && letter(reference[i])) {
        col = col * 26 + ((reference[i] & ~0x20) - 'A' + 1);
        if (col > MaxColumns) {
            return false;
        }
        ++i;
    }
    long long number = 0;
    std::size_t digits = i;
    while (i < reference.size() && reference[i] >= '0' && reference[i] <= '9') {
        number = number * 10 + (reference[i] - '0');
        if (number > MaxRows) {
            return false;
        }
        ++i;
    }
    if (col == 0 || i == digits || i != reference.size() || number == 0) {
        return false;
    }
    column = static_cast<int>(col - 1);
    row = static_cast<int>(number - 1);
    return true;
}

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// "2024-01-07", "2024-01-07T18:30:00.5Z" or "T18:30:00" (a time alone) as a serial.
std::optional<double> ParseIsoDate(std::string_view text, bool date1904) {
    auto number = [&](std::size_t at, std::size_t length, int& out) {
        if (at + length > text.size()) {
            return false;
        }
        auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + at + length, out);
        return ec == std::errc() && ptr == text.data() + at + length;
    };
    int year = 1899;
    int month = 12;
    int day = 31;
    std::size_t at = 0;
    bool hasDate = !text.empty() && text[0] != 'T';
    if (hasDate) {
        if (!number(0, 4, year) || text.size() < 10 || text[4] != '-' || !number(5, 2, month) || text[7] != '-' ||
            !number(8, 2, day)) {
            return std::nullopt;
        }
        at = 10;
    }
    double seconds = 0;
    if (at < text.size() && text[at] == 'T') {
        int hour = 0;
        int minute = 0;
        if (!number(at + 1, 2, hour) || at + 3 >= text.size() || text[at + 3] != ':' || !number(at + 4, 2, minute)) {
            return std::nullopt;
        }
        at += 6;
        double second = 0;
        if (at < text.size() && text[at] == ':') {
            std::size_t end = at + 1;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
                ++end;
            }
            auto [ptr, ec] = std::from_chars(text.data() + at + 1, text.data() + end, second);
            if (ec != std::errc()) {
                return std::nullopt;
            }
            at = end;
        }
        seconds = hour * 3600.0 + minute * 60.0 + second;
    }
    if (at < text.size() && text.substr(at) != "Z") {
        return std::nullopt;
    }
    if (!hasDate) {
        return seconds / 86400.0;
    }
    return DateSerial::Serial(year, month, day, seconds, date1904);
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const std::filesystem::path& path, const ReadLimits& readLimits)
    : pathText(path.string()), limits(readLimits) {
    archive = std::make_unique<ZipArchive>(path, limits);

    auto relationshipsOf = [&](const std::string& part) {
        std::map<std::string, Relationship> relationships;
        std::string relsPart = (Directory(part).empty() ? "" : Directory(part) + "/") + "_rels/" +
                               part.substr(part.rfind('/') == std::string::npos ? 0 : part.rfind('/') + 1) + ".rels";
        std::string content = ReadPart(relsPart, false);
        if (content.empty()) {
            return relationships;
        }
        XmlPart xml(std::move(content), Reason::Damaged, "damaged workbook " + pathText + ": part " + relsPart);
        for (pugi::xml_node node : xml.Root().children()) {
            if (!XmlPart::Is(node, "Relationship") ||
                std::string_view(node.attribute("TargetMode").value()) == "External") {
                continue;
            }
            relationships[node.attribute("Id").value()] = {
                node.attribute("Type").value(), ResolvePart(Directory(part), node.attribute("Target").value())};
        }
        return relationships;
    };

    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, relationship] : relationshipsOf("")) {
        if (EndsWith(relationship.type, "/officeDocument")) {
            workbookPart = relationship.target;
            break;
        }
    }
    if (!archive->Has(workbookPart)) {
        throw WorkbookError(Reason::NotAWorkbook, "not a workbook: " + pathText +
                                                      " is a zip archive without a workbook part (" + workbookPart +
                                                      ")");
    }
    std::map<std::string, Relationship> relationships = relationshipsOf(workbookPart);
    XmlPart workbook(ReadPart(workbookPart, true), Reason::Damaged,
                     "damaged workbook " + pathText + ": part " + workbookPart);
    if (!XmlPart::Is(workbook.Root(), "workbook")) {
        throw WorkbookError(Reason::NotAWorkbook, "not a workbook: " + pathText + ": part " + workbookPart +
                                                      " is not a workbook but <" + workbook.Root().name() + ">");
    }
    std::string_view flag = XmlPart::Child(workbook.Root(), "workbookPr").attribute("date1904").value();
    date1904 = flag == "1" || flag == "true";
    for (pugi::xml_node sheet : XmlPart::Child(workbook.Root(), "sheets").children()) {
        if (!XmlPart::Is(sheet, "sheet")) {
            continue;
        }
        auto found = relationships.find(XmlPart::Attribute(sheet, "id", true).value());
        sheets.push_back({sheet.attribute("name").value(), found == relationships.end() ? "" : found->second.target});
    }
    if (sheets.empty()) {
        throw WorkbookError(Reason::Damaged, "damaged workbook " + pathText + ": the workbook lists no sheets");
    }

    std::string sharedStringsPart;
    std::string stylesPart;
    for (const auto& [id, relationship] : relationships) {
        if (EndsWith(relationship.type, "/sharedStrings")) {
            sharedStringsPart = relationship.target;
        } else if (EndsWith(relationship.type, "/styles")) {
            stylesPart = relationship.target;
        }
    }
    if (!sharedStringsPart.empty()) {
        ReadSharedStrings(sharedStringsPart);
    }
    if (!stylesPart.empty()) {
        ReadStyles(stylesPart);
    }
}

std::string XlsxWorkbook::ReadPart(const std::string& part, bool required) const {
    std::optional<std::string> content = archive->Read(part);
    if (!content && required) {
        throw WorkbookError(Reason::Damaged, "damaged workbook " + pathText + ": part " + part + " is missing");
    }
    return content.value_or(std::string());
}

bool XlsxWorkbook::ScanPart(const std::string& part, XmlScanner::Handler& handler, WorkbookError::Reason reason,
                            const std::string& context) const {
    XmlScanner scanner(handler, reason, context);
    if (!archive->ReadChunks(part, [&](std::string_view chunk) { scanner.Feed(chunk); })) {
        return false;
    }
    scanner.Finish();
    return true;
}

std::string_view XlsxWorkbook::SharedString(std::size_t index) const {
    return std::string_view(sharedText).substr(sharedStarts[index], sharedStarts[index + 1] - sharedStarts[index]);
}

void XlsxWorkbook::ReadSharedStrings(const std::string& part) {
    // <sst><si>...</si>...</sst>: every <si> under the root, whatever the root is called.
    class Handler : public XmlScanner::Handler {
    public:
        Handler(std::string& allText, std::vector<std::size_t>& itemStarts, std::vector<std::size_t>& tooLong)
            : text(allText), starts(itemStarts), overlong(tooLong) {}
        void StartElement(std::string_view name, std::span<const XmlScanner::Attribute>) override {
            ++depth;
            if (depth == 2 && XmlScanner::LocalName(name) == "si") {
                item.Begin();
                inItem = true;
            } else if (inItem) {
                item.Start(depth - 2, XmlScanner::LocalName(name));
            }
        }
        void EndElement(std::string_view) override {
            if (inItem && depth == 2) {
                std::string itemText = item.Finish();
                // Kept out: only a cell that shows it fails, naming itself.
                if (item.Overlong()) {
                    overlong.push_back(starts.size() - 1);
                } else {
                    text += itemText;
                }
                starts.push_back(text.size());
                inItem = false;
            } else if (inItem) {
                item.End(depth - 2);
            }
            --depth;
        }
        void Text(std::string_view piece, bool whitespaceOnly) override {
            if (inItem) {
                item.Text(depth - 2, piece, whitespaceOnly);
            }
        }
        bool SkipLongText() override {
            if (inItem) {
                item.MarkOverlong();
            }
            return true;
        }

    private:
        std::string& text;
        std::vector<std::size_t>& starts;
        std::vector<std::size_t>& overlong;
        StringItem item;
        int depth = 0;
        bool inItem = false;
    };
    // Room for what the part says it holds ("<si><t>x</t></si>" is 17 bytes), so the strings are never copied.
    std::uint64_t claimed = std::min(archive->ClaimedSize(part), limits.entryBytes);
    sharedText.reserve(static_cast<std::size_t>(claimed / 2));
    sharedStarts.reserve(static_cast<std::size_t>(claimed / 16));
    Handler handler(sharedText, sharedStarts, overlongStrings);
    if (!ScanPart(part, handler, Reason::Damaged, "damaged workbook " + pathText + ": part " + part)) {
        throw WorkbookError(Reason::Damaged, "damaged workbook " + pathText + ": part " + part + " is missing");
    }
}

void XlsxWorkbook::ReadStyles(const std::string& part) {
    XmlPart xml(ReadPart(part, true), Reason::Damaged, "damaged workbook " + pathText + ": part " + part);
    std::map<int, std::string> custom;
    for (pugi::xml_node format : XmlPart::Child(xml.Root(), "numFmts").children()) {
        if (XmlPart::Is(format, "numFmt")) {
            custom[format.attribute("numFmtId").as_int(-1)] = format.attribute("formatCode").value();
        }
    }
    for (pugi::xml_node xf : XmlPart::Child(xml.Root(), "cellXfs").children()) {
        if (!XmlPart::Is(xf, "xf")) {
            continue;
        }
        int id = xf.attribute("numFmtId").as_int(0);
        auto found = custom.find(id);
        styleFormats.push_back(BuiltinFormats::Resolve(id, found != custom.end() ? &found->second : nullptr));
    }
}

const std::string& XlsxWorkbook::NumberFormat(std::uint32_t style) const {
    return FormatOfStyle(styleFormats, style);
}

namespace {

// The cells of one sheet part, handed to a sink as each <c> ends.
class SheetCells : public XmlScanner::Handler {
public:
    SheetCells(const XlsxWorkbook& book, CellSink& cells, const std::string& where,
               const std::function<std::string_view(std::size_t)>& strings, std::size_t stringCount,
               const std::vector<std::size_t>& overlongStrings)
        : workbook(book), sink(cells), context(where), sharedString(strings), sharedCount(stringCount),
          overlongShared(overlongStrings) {}

    void StartElement(std::string_view name, std::span<const XmlScanner::Attribute> attributes) override {
        ++depth;
        std::string_view local = XmlScanner::LocalName(name);
        if (depth == 1) {
            worksheet = local == "worksheet"; // chart and dialog sheets hold no cells
        } else if (depth == 2) {
            inSheetData = worksheet && !sheetDataDone && local == "sheetData";
        } else if (!inSheetData) {
        } else if (depth == 3) {
            if ((inRow = local == "row")) {
                StartRow(attributes);
            }
        } else if (depth == 4) {
            if ((inCell = inRow && local == "c")) {
                StartCell(attributes);
            }
        } else if (inCell) {
            StartInCell(local);
        }
    }

    void EndElement(std::string_view) override {
        if (inSheetData) {
            if (depth == 2) {
                inSheetData = false;
                sheetDataDone = true;
            } else if (depth == 3) {
                inRow = false;
            } else if (depth == 4 && inCell) {
                inCell = false;
                EndCell();
            } else if (inCell) {
                EndInCell();
            }
        }
        --depth;
    }

    bool TextWanted() const override { return inCell && (inValue || inInline); }

    bool SkipLongText() override {
        if (inValue) {
            valueOverlong = true;
        } else if (inInline) {
            inlineText.MarkOverlong();
        }
        return true;
    }

    void Text(std::string_view text, bool whitespaceOnly) override {
        if (!inCell) {
        } else if (inValue && depth == 5) {
            value.Add(text, whitespaceOnly);
        } else if (inInline) {
            inlineText.Text(depth - 5, text, whitespaceOnly);
        }
    }

private:
    WorkbookError Fail(const std::string& where, const std::string& detail) const {
        return WorkbookError(Reason::UnreadableSheet, context + ": " + where + ": " + detail);
    }

    void StartRow(std::span<const XmlScanner::Attribute> attributes) {
        const XmlScanner::Attribute* number = Find(attributes, "r");
        if (number != nullptr) {
            bool negative = false;
            long long index = IntegerAttribute(number->value, negative);
            if (index < 1 || index > MaxRows) {
                throw Fail("row \"" + std::string(number->value) + "\"", "not a row number");
            }
            rowIndex = static_cast<int>(index - 1);
        } else {
            ++rowIndex;
        }
        column = -1;
    }

    void StartCell(std::span<const XmlScanner::Attribute> attributes) {
        const XmlScanner::Attribute* referenceAttribute = Find(attributes, "r");
        cellRow = rowIndex;
        hasReference = referenceAttribute != nullptr;
        if (hasReference) {
            reference.assign(referenceAttribute->value);
            if (!ParseReference(reference, column, cellRow)) {
                throw Fail("cell \"" + reference + "\"", "not a cell reference");
            }
        } else {
            ++column;
        }
        if (column >= MaxColumns) {
            throw Fail("row " + std::to_string(rowIndex + 1), "more than " + std::to_string(MaxColumns) + " columns");
        }
        const XmlScanner::Attribute* style = Find(attributes, "s");
        cell.style = style == nullptr ? 0 : StyleAttribute(style->value);
        const XmlScanner::Attribute* typeAttribute = Find(attributes, "t");
        type.assign(typeAttribute == nullptr ? std::string_view() : typeAttribute->value);
        hasValue = hasFormula = hasInline = false;
        inValue = inInline = false;
        valueOverlong = false;
    }

    void StartInCell(std::string_view local) {
        if (depth == 5) {
            if (local == "v" && !hasValue) {
                hasValue = inValue = true;
                value.Begin();
            } else if (local == "is" && !hasInline) {
                hasInline = inInline = true;
                inlineText.Begin();
            } else if (local == "f") {
                hasFormula = true;
            }
        } else if (inValue) {
            if (depth == 6) {
                value.Child();
            }
        } else if (inInline) {
            inlineText.Start(depth - 5, local);
        }
    }

    void EndInCell() {
        if (depth == 5) {
            inValue = inInline = false;
        } else if (inInline) {
            inlineText.End(depth - 5);
        }
    }

    bool IsOverlongShared(std::size_t index) const {
        return !overlongShared.empty() && std::binary_search(overlongShared.begin(), overlongShared.end(), index);
    }

    static const XmlScanner::Attribute* Find(std::span<const XmlScanner::Attribute> attributes, std::string_view name) {
        for (const XmlScanner::Attribute& attribute : attributes) {
            if (attribute.name == name) {
                return &attribute;
            }
        }
        return nullptr;
    }

    std::string Where() const {
        return "cell " + (hasReference
                              ? reference
                              : "in column " + std::to_string(column + 1) + " of row " + std::to_string(rowIndex + 1));
    }

    void EndCell() {
        cell.column = column;
        cell.text.clear();
        cell.number = 0;
        cell.boolean = false;
        cell.overlong = false;
        std::string_view text = value.End();
        if (type == "inlineStr") {
            cell.kind = CellKind::Text;
            cell.text = inlineText.Finish();
            cell.overlong = inlineText.Overlong();
        } else if (valueOverlong) {
            cell.kind = CellKind::Text;
            cell.overlong = true;
        } else if (!hasValue || (hasFormula && text.empty())) {
            return; // styled but empty, or a formula without a cached value
        } else if (type == "s") {
            // Plain digits, as every writer puts them; anything else goes the long way.
            std::size_t index = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
            if (!text.empty() && error == std::errc() && end == text.data() + text.size() && index < sharedCount) {
                cell.kind = CellKind::Text;
                cell.text.assign(sharedString(index));
                cell.overlong = IsOverlongShared(index);
                sink.Add(cellRow, cell);
                return;
            }
            auto position = ParseNumber(text);
            if (!position || *position < 0 || *position >= static_cast<double>(sharedCount) ||
                *position != static_cast<double>(static_cast<std::size_t>(*position))) {
                throw Fail(Where(), "shared string index \"" + std::string(text) + "\" is not one of the " +
                                        std::to_string(sharedCount) + " shared strings");
            }
            cell.kind = CellKind::Text;
            cell.text.assign(sharedString(static_cast<std::size_t>(*position)));
            cell.overlong = IsOverlongShared(static_cast<std::size_t>(*position));
        } else if (type == "str") {
            cell.kind = CellKind::Text;
            cell.text = DecodeEscapes(text);
        } else if (type == "b") {
            if (text != "0" && text != "1" && text != "true" && text != "false") {
                throw Fail(Where(), "\"" + std::string(text) + "\" is not a boolean");
            }
            cell.kind = CellKind::Boolean;
            cell.boolean = text == "1" || text == "true";
        } else if (type == "e") {
            cell.kind = CellKind::Error;
            cell.text.assign(text);
        } else if (type == "d") {
            auto serial = ParseIsoDate(text, workbook.Date1904());
            if (!serial) {
                throw Fail(Where(), "\"" + std::string(text) + "\" is not a date the workbook can hold");
            }
            cell.kind = CellKind::Number;
            cell.number = *serial;
            if (workbook.NumberFormat(cell.style) == "General") {
                cell.style = Workbook::FixedDateTimeStyle;
            }
        } else if (type.empty() || type == "n") {
            auto number = ParseNumber(text);
            if (!number) {
                throw Fail(Where(), "\"" + std::string(text) + "\" is not a number");
            }
            cell.kind = CellKind::Number;
            cell.number = *number;
        } else {
            throw Fail(Where(), "unknown cell type \"" + type + "\"");
        }
        sink.Add(cellRow, cell);
    }

    const XlsxWorkbook& workbook;
    CellSink& sink;
    const std::string& context;
    const std::function<std::string_view(std::size_t)>& sharedString;
    std::size_t sharedCount;
    const std::vector<std::size_t>& overlongShared;

    int depth = 0;
    bool worksheet = false;
    bool inSheetData = false;
    bool sheetDataDone = false;
    bool inRow = false;
    bool inCell = false;
    int rowIndex = -1;
    int column = -1;

    // The cell being read.
    Cell cell;
    int cellRow = 0;
    bool hasReference = false;
    std::string reference;
    std::string type;
    bool hasValue = false;
    bool hasFormula = false;
    bool hasInline = false;
    bool inValue = false;
    bool inInline = false;
    bool valueOverlong = false;
    ElementText value;
    StringItem inlineText;
};

} // namespace

void XlsxWorkbook::ReadCells(std::size_t index, CellSink& sink) const {
    const SheetEntry& entry = sheets.at(index);
    const std::string context = "unreadable sheet \"" + entry.name + "\" in " + pathText;
    if (entry.part.empty() || !archive->Has(entry.part)) {
        throw WorkbookError(Reason::UnreadableSheet, context + ": its part " +
                                                         (entry.part.empty() ? "(no relationship)" : entry.part) +
                                                         " is missing");
    }
    const std::function<std::string_view(std::size_t)> sharedString = [this](std::size_t i) { return SharedString(i); };
    // A stored cell takes some 30 bytes of XML or more ("<c r="A1"><v>1</v></c>").
    constexpr std::uint64_t SmallestCell = 30;
    sink.Expect(static_cast<std::size_t>(std::min(archive->ClaimedSize(entry.part), limits.entryBytes) / SmallestCell));
    SheetCells cells(*this, sink, context, sharedString, sharedStarts.size() - 1, overlongStrings);
    if (!ScanPart(entry.part, cells, Reason::UnreadableSheet, context + ": part " + entry.part)) {
        throw WorkbookError(Reason::Damaged, "damaged workbook " + pathText + ": part " + entry.part + " is missing");
    }
}

} // namespace Zentrok::ExcelToJson
