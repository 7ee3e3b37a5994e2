#include "framework/exceltojson/NumberFormat.h"

#include "framework/exceltojson/BuiltinFormats.h"
#include "framework/exceltojson/DateSerial.h"
#include "framework/exceltojson/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Zentrok::ExcelToJson {

namespace {

using Token = NumberFormat::Token;
using TokenKind = NumberFormat::TokenKind;

constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Fractions of a second past milliseconds are not shown by spreadsheets either.
constexpr int MaxSubSecondDigits = 3;
// "????/????" is as fine as fractions get; the best denominator is searched one by one.
constexpr int MaxDenominatorDigits = 4;

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != Lower(word[i])) {
            return false;
        }
    }
    return true;
}

std::size_t CodePointLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end - at;
}

// Sections split at ';' outside quotes and brackets; the character after \, _ or * is never a separator.
std::vector<std::string_view> SplitSections(std::string_view code) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            bracket = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == ';') {
            parts.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(code.substr(std::min(start, code.size())));
    return parts;
}

std::string Padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

bool IsDateKind(TokenKind kind) {
    return kind >= TokenKind::Year && kind <= TokenKind::ElapsedSeconds;
}

Token Make(TokenKind kind, std::string text = {}, int count = 0) {
    Token token;
    token.kind = kind;
    token.text = std::move(text);
    token.count = count;
    return token;
}

// Writes integer digits over the placeholders of a number part and passes the rest through.
// Digits beyond the placeholders go before the first one; thousands separators follow every third digit.
class PartWriter {
public:
    PartWriter(std::string& target, std::string integerDigits, std::string fractionDigits, int placeholders,
               bool groupThousands)
        : out(target), integer(std::move(integerDigits)), fraction(std::move(fractionDigits)),
          integerPlaces(placeholders), grouping(groupThousands) {
        std::size_t last = fraction.find_last_not_of('0');
        lastSignificant = last == std::string::npos ? -1 : static_cast<int>(last);
    }

    void Digit(char placeholder) {
        if (!afterPoint) {
            int position = integerPlaces - 1 - placed;
            if (placed == 0) {
                for (int extra = static_cast<int>(integer.size()) - 1; extra > position; --extra) {
                    Position(extra, '0');
                }
            }
            Position(position, placeholder);
            ++placed;
            return;
        }
        char digit =
            fractionIndex < static_cast<int>(fraction.size()) ? fraction[static_cast<std::size_t>(fractionIndex)] : '0';
        if (fractionIndex <= lastSignificant || placeholder == '0') {
            out += digit;
        } else if (placeholder == '?') {
            out += ' ';
        }
        ++fractionIndex;
    }

    void Point() {
        if (integerPlaces == 0) {
            for (int position = static_cast<int>(integer.size()) - 1; position >= 0; --position) {
                Position(position, '#');
            }
        }
        out += '.';
        afterPoint = true;
    }

private:
    void Position(int position, char placeholder) {
        if (position < static_cast<int>(integer.size())) {
            out += integer[integer.size() - 1 - static_cast<std::size_t>(position)];
        } else if (placeholder == '0') {
            out += '0';
        } else {
            if (placeholder == '?') {
                out += ' ';
            }
            return;
        }
        if (grouping && position > 0 && position % 3 == 0) {
            out += ',';
        }
    }

    std::string& out;
    std::string integer;
    std::string fraction;
    int integerPlaces;
    bool grouping;
    int lastSignificant = -1;
    int placed = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
};

} // namespace

bool NumberFormat::Condition::Holds(double value) const {
    switch (comparison) {
    case Comparison::Less:
        return value < operand;
    case Comparison::LessOrEqual:
        return value <= operand;
    case Comparison::Greater:
        return value > operand;
    case Comparison::GreaterOrEqual:
        return value >= operand;
    case Comparison::Equal:
        return value == operand;
    case Comparison::NotEqual:
        return value != operand;
    }
    return false;
}

NumberFormat::NumberFormat(std::string_view code) {
    if (code.empty()) {
        return;
    }
    for (std::string_view part : SplitSections(code)) {
        sections.push_back(ParseSection(part));
    }
}

bool NumberFormat::IsDateTime() const {
    return !sections.empty() && (sections.front().isDateTime || sections.front().system != SystemTag::None);
}

// Reads one section's code into tokens. Each rule says where it applies and reads what it applies to;
// the rules are tried in table order and the first that applies wins, so the order is the grammar's
// precedence (a word before its letters, an exponent before a date letter).
class NumberFormat::SectionLexer {
public:
    SectionLexer(std::string_view code, Section& into) : text(code), section(into), tokens(into.tokens) {}

    void Run();

private:
    struct Rule {
        bool (*applies)(const SectionLexer&);
        void (*read)(SectionLexer&);
    };

    char Current() const { return text[i]; }
    char Next() const { return i + 1 < text.size() ? text[i + 1] : '\0'; }
    bool At(std::string_view any) const { return any.find(Current()) != std::string_view::npos; }
    bool AtLower(std::string_view any) const { return any.find(Lower(Current())) != std::string_view::npos; }
    bool AtWord(std::string_view word) const { return StartsWithNoCase(text, i, word); }
    bool Has(TokenKind kind) const {
        return std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) { return t.kind == kind; });
    }
    std::optional<TokenKind> LastDateKind() const {
        for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
            if (IsDateKind(it->kind)) {
                return it->kind;
            }
        }
        return std::nullopt;
    }
    // How many bytes from `at` are `letter`, in either case.
    std::size_t Run(std::size_t at, char letter) const {
        std::size_t end = at;
        while (end < text.size() && Lower(text[end]) == letter) {
            ++end;
        }
        return end - at;
    }
    void Push(TokenKind kind, std::string tokenText = {}, int count = 0) {
        tokens.push_back(Make(kind, std::move(tokenText), count));
    }
    void PushLiteral(std::size_t length) {
        Push(TokenKind::Literal, std::string(text.substr(i, length)));
        i += length;
    }

    static void ReadQuoted(SectionLexer& l) {
        std::size_t close = l.text.find('"', l.i + 1);
        std::size_t end = close == std::string_view::npos ? l.text.size() : close;
        l.Push(TokenKind::Literal, std::string(l.text.substr(l.i + 1, end - l.i - 1)));
        l.i = close == std::string_view::npos ? l.text.size() : close + 1;
    }
    static void ReadEscaped(SectionLexer& l) {
        ++l.i;
        if (l.i < l.text.size()) {
            l.PushLiteral(CodePointLength(l.text, l.i));
        }
    }
    // _x leaves the width of x blank; *x repeats x to fill the cell, which a text has no width for.
    static void ReadPadding(SectionLexer& l) {
        if (l.Current() == '_') {
            l.Push(TokenKind::Literal, " ");
        }
        l.i += 1 + (l.i + 1 < l.text.size() ? CodePointLength(l.text, l.i + 1) : 0);
    }
    static void ReadBracket(SectionLexer& l) {
        std::size_t close = l.text.find(']', l.i + 1);
        std::size_t end = close == std::string_view::npos ? l.text.size() : close;
        std::string_view inside = l.text.substr(l.i + 1, end - l.i - 1);
        l.i = close == std::string_view::npos ? l.text.size() : close + 1;
        if (inside.empty()) {
        } else if (inside[0] == '$') {
            l.ReadCurrency(inside.substr(1));
        } else if (inside[0] == '<' || inside[0] == '>' || inside[0] == '=') {
            l.ReadCondition(inside);
        } else {
            l.ReadElapsed(inside);
        }
    }
    // [$€-407]: a currency symbol, and a locale whose system date and time forms matter.
    void ReadCurrency(std::string_view rest) {
        std::size_t dash = rest.find('-');
        std::string_view symbol = rest.substr(0, dash);
        std::string locale = dash == std::string_view::npos ? "" : std::string(rest.substr(dash + 1));
        for (char& ch : locale) {
            ch = Lower(ch);
        }
        if (!symbol.empty()) {
            Push(TokenKind::Literal, std::string(symbol));
        }
        if (locale == "f800") {
            section.system = SystemTag::LongDate;
        } else if (locale == "f400") {
            section.system = SystemTag::Time;
        }
    }
    // [>=100]: the longer operators first.
    void ReadCondition(std::string_view inside) {
        static constexpr std::pair<std::string_view, Comparison> Operators[] = {
            {"<=", Comparison::LessOrEqual}, {">=", Comparison::GreaterOrEqual}, {"<>", Comparison::NotEqual},
            {"<", Comparison::Less},         {">", Comparison::Greater},         {"=", Comparison::Equal},
        };
        Condition condition;
        std::string_view number;
        for (const auto& [op, comparison] : Operators) {
            if (inside.substr(0, op.size()) == op) {
                condition.comparison = comparison;
                number = inside.substr(op.size());
                break;
            }
        }
        while (!number.empty() && number.front() == ' ') {
            number.remove_prefix(1);
        }
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), condition.operand);
        if (ec == std::errc()) {
            section.condition = condition;
        }
    }
    // [h], [mm], [ss]: elapsed time. Anything else in brackets (colours, [DBNum1], locale options) changes no
    // text.
    void ReadElapsed(std::string_view inside) {
        static constexpr std::pair<char, TokenKind> Units[] = {
            {'h', TokenKind::ElapsedHours}, {'m', TokenKind::ElapsedMinutes}, {'s', TokenKind::ElapsedSeconds}};
        char first = Lower(inside[0]);
        if (!std::all_of(inside.begin(), inside.end(), [&](char ch) { return Lower(ch) == first; })) {
            return;
        }
        for (const auto& [letter, kind] : Units) {
            if (letter == first) {
                Push(kind, {}, static_cast<int>(inside.size()));
            }
        }
    }
    static void ReadGeneral(SectionLexer& l) {
        l.Push(TokenKind::General);
        l.i += 7;
    }
    // AM/PM and A/P keep the case they are written in.
    static void ReadAmPm(SectionLexer& l) {
        std::size_t half = l.AtWord("AM/PM") ? 2 : 1;
        l.Push(TokenKind::AmPm,
               std::string(l.text.substr(l.i, half)) + "/" + std::string(l.text.substr(l.i + half + 1, half)));
        l.i += 2 * half + 1;
    }
    static void ReadDigit(SectionLexer& l) {
        l.Push(TokenKind::Digit);
        l.tokens.back().placeholder = l.Current();
        ++l.i;
    }
    // After seconds, ".00" is their fraction; otherwise the first point is the decimal point and any later
    // one (or one after an exponent) is a literal.
    static void ReadPoint(SectionLexer& l) {
        auto last = l.LastDateKind();
        bool seconds = last && (*last == TokenKind::Second || *last == TokenKind::ElapsedSeconds);
        if (seconds && l.Next() == '0') {
            std::size_t zeros = l.Run(l.i + 1, '0');
            l.Push(TokenKind::SubSecond, {}, static_cast<int>(zeros));
            l.i += 1 + zeros;
        } else if (!l.Has(TokenKind::Point) && !l.Has(TokenKind::Exponent)) {
            l.Push(TokenKind::Point);
            ++l.i;
        } else {
            l.PushLiteral(1);
        }
    }
    static void ReadComma(SectionLexer& l) {
        l.Push(TokenKind::Comma);
        ++l.i;
    }
    static void ReadPercent(SectionLexer& l) {
        l.Push(TokenKind::Percent, "%");
        ++l.section.percents;
        ++l.i;
    }
    static void ReadExponent(SectionLexer& l) {
        l.Push(TokenKind::Exponent, std::string(1, l.Current()));
        l.tokens.back().plus = l.Next() == '+';
        l.i += 2;
    }
    // A fraction bar, with its fixed denominator when digits follow (at most nine of them).
    static void ReadSlash(SectionLexer& l) {
        l.Push(TokenKind::Slash);
        ++l.i;
        if (l.i < l.text.size() && l.text[l.i] >= '1' && l.text[l.i] <= '9') {
            std::size_t end = l.i;
            while (end < l.text.size() && l.text[end] >= '0' && l.text[end] <= '9' && end - l.i < 9) {
                ++end;
            }
            int denominator = 0;
            std::from_chars(l.text.data() + l.i, l.text.data() + end, denominator);
            l.Push(TokenKind::Denominator, {}, denominator);
            l.i = end;
        }
    }
    static void ReadDatePart(SectionLexer& l) {
        static constexpr std::pair<char, TokenKind> Parts[] = {{'y', TokenKind::Year},
                                                               {'m', TokenKind::Month},
                                                               {'d', TokenKind::Day},
                                                               {'h', TokenKind::Hour},
                                                               {'s', TokenKind::Second}};
        char letter = Lower(l.Current());
        std::size_t count = l.Run(l.i, letter);
        for (const auto& [partLetter, kind] : Parts) {
            if (partLetter == letter) {
                l.Push(kind, {}, static_cast<int>(count));
            }
        }
        l.i += count;
    }
    // Era year; with the Gregorian calendar it is the year itself.
    static void ReadEra(SectionLexer& l) {
        l.Push(TokenKind::Year, {}, 4);
        l.i += l.Run(l.i, 'e');
    }
    static void SkipEraName(SectionLexer& l) { l.i += l.Run(l.i, 'g'); }
    static void ReadTextMark(SectionLexer& l) {
        l.section.isText = true;
        ++l.i;
    }
    static void ReadLiteral(SectionLexer& l) { l.PushLiteral(CodePointLength(l.text, l.i)); }

    static const Rule Rules[];

    std::string_view text;
    Section& section;
    std::vector<Token>& tokens;
    std::size_t i = 0;
};

const NumberFormat::SectionLexer::Rule NumberFormat::SectionLexer::Rules[] = {
    {[](const SectionLexer& l) { return l.At("\""); }, ReadQuoted},
    {[](const SectionLexer& l) { return l.At("\\"); }, ReadEscaped},
    {[](const SectionLexer& l) { return l.At("_*"); }, ReadPadding},
    {[](const SectionLexer& l) { return l.At("["); }, ReadBracket},
    {[](const SectionLexer& l) { return l.AtWord("General"); }, ReadGeneral},
    {[](const SectionLexer& l) { return l.AtWord("AM/PM") || l.AtWord("A/P"); }, ReadAmPm},
    {[](const SectionLexer& l) { return l.At("0#?"); }, ReadDigit},
    {[](const SectionLexer& l) { return l.At("."); }, ReadPoint},
    {[](const SectionLexer& l) { return l.At(","); }, ReadComma},
    {[](const SectionLexer& l) { return l.At("%"); }, ReadPercent},
    {[](const SectionLexer& l) { return l.AtLower("e") && (l.Next() == '+' || l.Next() == '-'); }, ReadExponent},
    {[](const SectionLexer& l) { return l.At("/") && l.Has(TokenKind::Digit) && !l.Has(TokenKind::Slash); }, ReadSlash},
    {[](const SectionLexer& l) { return l.AtLower("ymdhs"); }, ReadDatePart},
    {[](const SectionLexer& l) { return l.AtLower("e"); }, ReadEra},
    {[](const SectionLexer& l) { return l.AtLower("g"); }, SkipEraName},
    {[](const SectionLexer& l) { return l.At("@"); }, ReadTextMark},
    {[](const SectionLexer&) { return true; }, ReadLiteral},
};

void NumberFormat::SectionLexer::Run() {
    while (i < text.size()) {
        for (const Rule& rule : Rules) {
            if (rule.applies(*this)) {
                rule.read(*this);
                break;
            }
        }
    }
}

NumberFormat::Section NumberFormat::ParseSection(std::string_view text) {
    Section section;
    SectionLexer(text, section).Run();
    const auto& tokens = section.tokens;
    auto hasKind = [&](TokenKind kind) {
        return std::any_of(tokens.begin(), tokens.end(), [&](const Token& t) { return t.kind == kind; });
    };

    section.isDateTime = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return IsDateKind(t.kind); });
    section.twelveHour = hasKind(TokenKind::AmPm);
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::SubSecond) {
            section.subSecondDigits = std::max(section.subSecondDigits, std::min(token.count, MaxSubSecondDigits));
        }
    }
    ResolveMinutes(section);
    ResolveCommas(section);
    return section;
}

// "m" and "mm" are minutes right after an hour or right before a second, months otherwise.
void NumberFormat::ResolveMinutes(Section& section) {
    auto& tokens = section.tokens;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Month || tokens[i].count > 2) {
            continue;
        }
        std::optional<TokenKind> before;
        for (std::size_t j = i; j-- > 0;) {
            if (IsDateKind(tokens[j].kind)) {
                before = tokens[j].kind;
                break;
            }
        }
        std::optional<TokenKind> after;
        for (std::size_t j = i + 1; j < tokens.size(); ++j) {
            if (IsDateKind(tokens[j].kind)) {
                after = tokens[j].kind;
                break;
            }
        }
        bool afterHour = before == TokenKind::Hour || before == TokenKind::ElapsedHours;
        bool beforeSecond = after == TokenKind::Second || after == TokenKind::ElapsedSeconds;
        if (afterHour || beforeSecond) {
            tokens[i].kind = TokenKind::Minute;
        }
    }
}

// A comma between integer placeholders turns on thousands separators; commas right after the last
// placeholder divide by 1000 each; any other comma is shown as it is.
void NumberFormat::ResolveCommas(Section& section) {
    std::vector<Token> resolved;
    auto& tokens = section.tokens;
    bool digitBefore = false;
    bool integerPart = true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind != TokenKind::Comma) {
            digitBefore = digitBefore || token.kind == TokenKind::Digit;
            if (token.kind == TokenKind::Point || token.kind == TokenKind::Exponent || token.kind == TokenKind::Slash) {
                integerPart = false;
            }
            resolved.push_back(token);
            continue;
        }
        std::size_t next = i + 1;
        while (next < tokens.size() && tokens[next].kind == TokenKind::Comma) {
            ++next;
        }
        bool digitNext = next < tokens.size() && tokens[next].kind == TokenKind::Digit;
        // NOLINTNEXTLINE(bugprone-branch-clone): the rules read in their order; two of them keep the comma
        if (section.isDateTime || !digitBefore) {
            resolved.push_back(Make(TokenKind::Literal, ","));
        } else if (digitNext && integerPart) {
            section.grouping = true;
        } else if (!digitNext) {
            ++section.scaleThousands;
        } else {
            resolved.push_back(Make(TokenKind::Literal, ","));
        }
    }
    tokens = std::move(resolved);
}

const NumberFormat::Section* NumberFormat::Choose(double value, bool& signShown) const {
    std::vector<const Section*> usable;
    for (const Section& section : sections) {
        if (!section.isText) {
            usable.push_back(&section);
        }
    }
    if (usable.empty()) {
        return nullptr;
    }
    bool conditional =
        std::any_of(usable.begin(), usable.end(), [](const Section* s) { return s->condition.has_value(); });
    if (conditional) {
        signShown = true;
        for (const Section* section : usable) {
            if (!section->condition || section->condition->Holds(value)) {
                return section;
            }
        }
        return nullptr;
    }
    signShown = usable.size() == 1;
    if (value < 0 && usable.size() >= 2) {
        return usable[1];
    }
    if (value == 0 && usable.size() >= 3) {
        return usable[2];
    }
    return usable[0];
}

std::string NumberFormat::Format(double value, bool date1904) const {
    if (!std::isfinite(value)) {
        return "#NUM!";
    }
    bool signShown = true;
    const Section* section = Choose(value, signShown);
    if (section == nullptr) {
        return General(value);
    }
    if (section->system != SystemTag::None) {
        static const NumberFormat fixedDate(BuiltinFormats::FixedDate);
        static const NumberFormat fixedTime(BuiltinFormats::FixedTime);
        return (section->system == SystemTag::LongDate ? fixedDate : fixedTime).Format(value, date1904);
    }
    if (section->isDateTime) {
        return RenderDate(*section, value, date1904);
    }
    double magnitude = std::fabs(value);
    for (int i = 0; i < section->percents; ++i) {
        magnitude *= 100;
    }
    for (int i = 0; i < section->scaleThousands; ++i) {
        magnitude /= 1000;
    }
    // A percentage of a number near the largest double overflows: no digits can show it.
    if (!std::isfinite(magnitude)) {
        return "#NUM!";
    }
    bool negative = signShown && value < 0;
    auto has = [&](TokenKind kind) {
        return std::any_of(section->tokens.begin(), section->tokens.end(),
                           [&](const Token& t) { return t.kind == kind; });
    };
    if (has(TokenKind::Exponent)) {
        return RenderScientific(*section, magnitude, negative);
    }
    if (has(TokenKind::Slash)) {
        return RenderFraction(*section, magnitude, negative);
    }
    return RenderNumber(*section, magnitude, negative);
}

std::string NumberFormat::RenderNumber(const Section& section, double magnitude, bool negative) const {
    int integerPlaces = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (const Token& token : section.tokens) {
        if (token.kind == TokenKind::Point) {
            afterPoint = true;
        } else if (token.kind == TokenKind::Digit) {
            ++(afterPoint ? decimals : integerPlaces);
        }
    }
    DecimalDigits rounded = DecimalDigits::Of(magnitude).RoundedToDecimals(decimals);
    std::string out;
    PartWriter writer(out, rounded.IntegerDigits(), rounded.FractionDigits(decimals), integerPlaces, section.grouping);
    for (const Token& token : section.tokens) {
        switch (token.kind) {
        case TokenKind::Digit:
            writer.Digit(token.placeholder);
            break;
        case TokenKind::Point:
            writer.Point();
            break;
        case TokenKind::General:
            out += General(magnitude);
            break;
        default:
            out += token.text;
            break;
        }
    }
    // Like the spreadsheet, a negative number that rounds to zero still shows its sign ("-0").
    if (negative) {
        out.insert(0, "-");
    }
    return out;
}

std::string NumberFormat::RenderScientific(const Section& section, double magnitude, bool negative) const {
    const auto& tokens = section.tokens;
    std::size_t exponentAt = 0;
    while (tokens[exponentAt].kind != TokenKind::Exponent) {
        ++exponentAt;
    }
    int integerPlaces = 0;
    int integerZeros = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        if (tokens[i].kind == TokenKind::Point) {
            afterPoint = true;
        } else if (tokens[i].kind == TokenKind::Digit) {
            if (afterPoint) {
                ++decimals;
            } else {
                ++integerPlaces;
                integerZeros += tokens[i].placeholder == '0' ? 1 : 0;
            }
        }
    }
    int exponentZeros = 0;
    for (std::size_t i = exponentAt + 1; i < tokens.size(); ++i) {
        exponentZeros += tokens[i].kind == TokenKind::Digit && tokens[i].placeholder == '0' ? 1 : 0;
    }

    DecimalDigits digits = DecimalDigits::Of(magnitude);
    DecimalDigits mantissa = digits.RoundedToDecimals(decimals);
    int exponent = 0;
    if (!digits.IsZero()) {
        int power = digits.Exponent();
        // "##0.0E+0" steps the exponent by the number of integer places (engineering style);
        // otherwise the exponent leaves exactly the required integer digits.
        bool stepped = integerPlaces > integerZeros && integerPlaces > 1;
        for (int attempt = 0; attempt < 2; ++attempt) {
            int allowed = 0;
            if (stepped) {
                int quotient = power >= 0 ? power / integerPlaces : -((-power + integerPlaces - 1) / integerPlaces);
                exponent = quotient * integerPlaces;
                allowed = integerPlaces;
            } else {
                int integerDigits = integerPlaces == 0 ? 0 : std::max(integerZeros, 1);
                exponent = power - integerDigits + 1;
                allowed = integerDigits;
            }
            mantissa = digits.Scaled(-exponent).RoundedToDecimals(decimals);
            if (mantissa.IsZero() || mantissa.Exponent() < allowed) {
                break;
            }
            ++power;
        }
    }

    std::string out;
    PartWriter writer(out, mantissa.IntegerDigits(), mantissa.FractionDigits(decimals), integerPlaces, false);
    for (std::size_t i = 0; i < exponentAt; ++i) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Digit) {
            writer.Digit(token.placeholder);
        } else if (token.kind == TokenKind::Point) {
            writer.Point();
        } else {
            out += token.text;
        }
    }
    out += tokens[exponentAt].text;
    if (exponent < 0) {
        out += '-';
    } else if (tokens[exponentAt].plus) {
        out += '+';
    }
    bool exponentWritten = false;
    for (std::size_t i = exponentAt + 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Digit) {
            if (!exponentWritten) {
                out += Padded(exponent < 0 ? -exponent : exponent, std::max(exponentZeros, 1));
                exponentWritten = true;
            }
        } else {
            out += token.text;
        }
    }
    if (negative) {
        out.insert(0, "-");
    }
    return out;
}

namespace {

// The fraction round(value * d) / d closest to `value` over the denominators d = 1 .. `largest`, the
// smaller d on a tie: what trying every denominator finds. The closest fraction with a bounded denominator
// is a convergent of value's continued fraction or the last semiconvergent before the bound, so only those
// few denominators are tried, with the same measure of closeness.
void BestFraction(double value, std::int64_t largest, std::int64_t& numerator, std::int64_t& denominator) {
    double bestError = 2;
    auto consider = [&](std::int64_t candidate) {
        std::int64_t top = std::llround(value * static_cast<double>(candidate));
        double error = std::fabs(value - static_cast<double>(top) / static_cast<double>(candidate));
        if (error < bestError || (error == bestError && candidate < denominator)) {
            bestError = error;
            numerator = top;
            denominator = candidate;
        }
    };
    // Where value * d loses its integer precision, the rounding of the measure itself decides: try them all.
    if (value * static_cast<double>(largest + 1) >= 0x1p52) {
        for (std::int64_t candidate = 1; candidate <= largest; ++candidate) {
            consider(candidate);
        }
        return;
    }
    // Denominators of the convergents: k(i) = a(i) * k(i-1) + k(i-2).
    std::int64_t before = 1; // k(i-2)
    std::int64_t last = 0;   // k(i-1)
    double rest = value;
    for (int step = 0; step < 64; ++step) {
        double whole = std::floor(rest);
        // NOLINTNEXTLINE(bugprone-integer-division): the whole number of steps that fit, on purpose
        if (last > 0 && whole > static_cast<double>((largest - before) / last)) {
            std::int64_t steps = (largest - before) / last;
            if (steps >= 1) {
                consider(before + steps * last); // the last semiconvergent within the bound
            }
            return;
        }
        std::int64_t next = static_cast<std::int64_t>(whole) * last + before;
        consider(next);
        before = last;
        last = next;
        double fraction = rest - whole;
        if (fraction <= 0) {
            return;
        }
        rest = 1 / fraction;
        if (!std::isfinite(rest)) {
            return;
        }
    }
}

} // namespace

std::string NumberFormat::RenderFraction(const Section& section, double magnitude, bool negative) const {
    const auto& tokens = section.tokens;
    std::size_t slashAt = 0;
    while (tokens[slashAt].kind != TokenKind::Slash) {
        ++slashAt;
    }
    std::size_t numeratorAt = slashAt;
    while (numeratorAt > 0 && tokens[numeratorAt - 1].kind == TokenKind::Digit) {
        --numeratorAt;
    }
    bool hasWhole = false;
    for (std::size_t i = 0; i < numeratorAt; ++i) {
        hasWhole = hasWhole || tokens[i].kind == TokenKind::Digit;
    }
    std::size_t denominatorEnd = slashAt + 1;
    int fixedDenominator = 0;
    int denominatorPlaces = 0;
    if (denominatorEnd < tokens.size() && tokens[denominatorEnd].kind == TokenKind::Denominator) {
        fixedDenominator = tokens[denominatorEnd].count;
        ++denominatorEnd;
    } else {
        while (denominatorEnd < tokens.size() && tokens[denominatorEnd].kind == TokenKind::Digit) {
            ++denominatorPlaces;
            ++denominatorEnd;
        }
    }

    double whole = hasWhole ? std::floor(magnitude) : 0;
    double part = magnitude - whole;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    if (fixedDenominator > 0) {
        denominator = fixedDenominator;
        numerator = std::llround(part * static_cast<double>(denominator));
    } else {
        int places = std::clamp(denominatorPlaces, 1, MaxDenominatorDigits);
        std::int64_t largest = 1;
        for (int i = 0; i < places; ++i) {
            largest *= 10;
        }
        BestFraction(part, largest - 1, numerator, denominator);
    }
    if (hasWhole && numerator == denominator) {
        whole += 1;
        numerator = 0;
    }
    bool noFraction = hasWhole && numerator == 0;

    std::string out;
    std::string wholeDigits;
    if (whole > 0) {
        wholeDigits = DecimalDigits::Of(whole).IntegerDigits();
    } else if (noFraction) {
        wholeDigits = "0";
    }
    int wholePlaces = 0;
    for (std::size_t i = 0; i < numeratorAt; ++i) {
        wholePlaces += tokens[i].kind == TokenKind::Digit ? 1 : 0;
    }
    PartWriter wholeWriter(out, wholeDigits, "", wholePlaces, section.grouping);
    for (std::size_t i = 0; i < numeratorAt; ++i) {
        if (tokens[i].kind == TokenKind::Digit) {
            wholeWriter.Digit(tokens[i].placeholder);
        } else {
            out += tokens[i].text;
        }
    }
    if (noFraction) {
        // The spreadsheet leaves the fraction's width blank.
        out.append(slashAt - numeratorAt + 1 + static_cast<std::size_t>(denominatorEnd - slashAt - 1), ' ');
    } else {
        std::string top = numerator == 0 && !hasWhole ? "0" : std::to_string(numerator);
        PartWriter numeratorWriter(out, top, "", static_cast<int>(slashAt - numeratorAt), false);
        for (std::size_t i = numeratorAt; i < slashAt; ++i) {
            numeratorWriter.Digit(tokens[i].placeholder);
        }
        out += '/';
        std::string bottom = std::to_string(denominator);
        out += bottom;
        for (int i = static_cast<int>(bottom.size()); i < denominatorPlaces; ++i) {
            const Token& token = tokens[slashAt + 1 + static_cast<std::size_t>(i)];
            if (token.placeholder != '#') {
                out += token.placeholder == '0' ? '0' : ' ';
            }
        }
    }
    for (std::size_t i = denominatorEnd; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Digit) {
            out += tokens[i].text;
        }
    }
    if (negative) {
        out.insert(0, "-");
    }
    return out;
}

std::string NumberFormat::RenderDate(const Section& section, double value, bool date1904) const {
    std::optional<DateTimeParts> parts = DateSerial::Split(value, date1904, section.subSecondDigits);
    if (!parts) {
        return General(value);
    }
    std::string out;
    for (const Token& token : section.tokens) {
        switch (token.kind) {
        case TokenKind::Year:
            out += token.count <= 2 ? Padded(parts->year % 100, 2) : Padded(parts->year, 4);
            break;
        case TokenKind::Month:
            if (token.count <= 2) {
                out += Padded(parts->month, token.count);
            } else if (token.count == 3) {
                out += std::string(MonthNames[parts->month - 1]).substr(0, 3);
            } else if (token.count == 5) {
                out += MonthNames[parts->month - 1][0];
            } else {
                out += MonthNames[parts->month - 1];
            }
            break;
        case TokenKind::Minute:
            out += Padded(parts->minute, std::min(token.count, 2));
            break;
        case TokenKind::Day:
            if (token.count <= 2) {
                out += Padded(parts->day, token.count);
            } else if (token.count == 3) {
                out += std::string(DayNames[parts->weekday]).substr(0, 3);
            } else {
                out += DayNames[parts->weekday];
            }
            break;
        case TokenKind::Hour: {
            int hour = parts->hour;
            if (section.twelveHour) {
                hour = hour % 12 == 0 ? 12 : hour % 12;
            }
            out += Padded(hour, std::min(token.count, 2));
            break;
        }
        case TokenKind::Second:
            out += Padded(parts->second, std::min(token.count, 2));
            break;
        case TokenKind::SubSecond:
            out += '.';
            out += Padded(parts->fraction, section.subSecondDigits).substr(0, static_cast<std::size_t>(token.count));
            break;
        case TokenKind::AmPm: {
            std::size_t slash = token.text.find('/');
            out += parts->hour < 12 ? token.text.substr(0, slash) : token.text.substr(slash + 1);
            break;
        }
        case TokenKind::ElapsedHours:
            out += Padded(parts->totalHours, token.count);
            break;
        case TokenKind::ElapsedMinutes:
            out += Padded(parts->totalMinutes, token.count);
            break;
        case TokenKind::ElapsedSeconds:
            out += Padded(parts->totalSeconds, token.count);
            break;
        case TokenKind::Digit:
            out += token.placeholder;
            break;
        case TokenKind::Point:
            out += '.';
            break;
        case TokenKind::General:
            out += General(value);
            break;
        default:
            out += token.text;
            break;
        }
    }
    return out;
}

std::string NumberFormat::General(double value) {
    if (!std::isfinite(value)) {
        return "#NUM!";
    }
    if (value == 0) {
        return "0";
    }
    std::string sign = value < 0 ? "-" : "";
    double magnitude = std::fabs(value);
    if (magnitude < 1e15 && std::floor(magnitude) == magnitude) {
        char buffer[32];
        char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0).ptr;
        return sign + std::string(buffer, end);
    }
    DecimalDigits digits = DecimalDigits::Of(magnitude).RoundedToSignificant(11);
    int exponent = digits.Exponent();
    const std::string& significant = digits.Significant();
    std::string out;
    if (exponent >= 11 || exponent < -9) {
        out = significant.substr(0, 1);
        if (significant.size() > 1) {
            out += '.';
            out += significant.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        out += Padded(exponent < 0 ? -exponent : exponent, 2);
    } else if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    } else {
        std::string integer = digits.IntegerDigits();
        std::string fraction = significant.size() > integer.size() ? significant.substr(integer.size()) : "";
        out = fraction.empty() ? integer : integer + "." + fraction;
    }
    return sign + out;
}

} // namespace Zentrok::ExcelToJson
