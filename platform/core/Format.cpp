#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <system_error>
#include <type_traits>

#include "platform/core/Utf.h"

namespace platform {
namespace {

constexpr long MaxPrecision = 999;
constexpr std::size_t MaxIndexOrWidth = 1000000;
// Shortest round-trip output stays in fixed notation up to this many digits before the point.
constexpr int DoubleRoundTripDigits = 17, FloatRoundTripDigits = 9;
// Custom formats see a double rounded to 15 significant digits and a float to 7, as the runtime does.
constexpr int DoubleCustomDigits = 15, FloatCustomDigits = 7;
constexpr std::string_view PerMille = "\u2030";

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A number as decimal digits: value = 0.d1d2d3... x 10^scale, without leading or trailing zeros (zero has none).
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false; // a floating-point zero keeps its sign, an integer zero never has one

    bool IsZero() const { return digits.empty(); }
    char DigitAt(long i) const { return i >= 0 && i < static_cast<long>(digits.size()) ? digits[i] : '0'; }
};

void Normalize(Decimal& d) {
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, first);
    d.scale -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    Decimal d;
    d.digits.assign(buffer, end);
    d.scale = static_cast<int>(d.digits.size());
    d.negative = negative;
    Normalize(d);
    return d;
}

// Reads what std::to_chars wrote: "-12.50", "1.25e-07".
Decimal FromChars(std::string_view text) {
    Decimal d;
    d.floating = true;
    d.negative = text.front() == '-';
    std::optional<std::size_t> point;
    int exponent = 0;
    for (std::size_t i = d.negative ? 1 : 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            point = d.digits.size();
        } else if (text[i] == 'e') {
            const std::size_t from = i + (text[i + 1] == '+' ? 2 : 1);
            std::from_chars(text.data() + from, text.data() + text.size(), exponent);
            break;
        } else {
            d.digits += text[i];
        }
    }
    d.scale = static_cast<int>(point.value_or(d.digits.size())) + exponent;
    Normalize(d);
    return d;
}

// The digits std::to_chars gives: correctly rounded from the exact binary value, ties to even; shortest round-trip
// when precision is negative.
template <class F> Decimal FloatingDigits(F value, std::chars_format form, long precision) {
    std::string buffer(static_cast<std::size_t>(330 + std::max(precision, 0L)), '\0');
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const auto result = precision < 0 ? std::to_chars(first, last, value, form)
                                      : std::to_chars(first, last, value, form, static_cast<int>(precision));
    return FromChars(std::string_view(first, static_cast<std::size_t>(result.ptr - first)));
}

// Keeps the first count digits, rounding half away from zero (the runtime's rule for integers and custom formats;
// floating digits from FloatingDigits arrive already cut, so this leaves them alone).
void RoundAt(Decimal& d, long count) {
    if (count < static_cast<long>(d.digits.size())) {
        const bool up = count >= 0 && d.digits[count] >= '5';
        d.digits.resize(static_cast<std::size_t>(std::max(count, 0L)));
        if (up) {
            while (!d.digits.empty() && d.digits.back() == '9') {
                d.digits.pop_back();
            }
            if (d.digits.empty()) {
                d.digits = "1";
                ++d.scale;
            } else {
                ++d.digits.back();
            }
        } else {
            d.digits.erase(d.digits.find_last_not_of('0') + 1);
        }
    }
    if (d.IsZero()) {
        d.scale = 0;
        d.negative = d.negative && d.floating;
    }
}

void AppendExponent(std::string& out, char letter, int exponent, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0) {
        out += '-';
    } else if (plusSign) {
        out += '+';
    }
    const std::string digits = std::to_string(exponent < 0 ? -static_cast<long>(exponent) : exponent);
    out.append(static_cast<std::size_t>(std::max(0, minDigits - static_cast<int>(digits.size()))), '0');
    out += digits;
}

// Appends one integer digit; fromRight is its 1-based position counted from the decimal point.
void AppendWholeDigit(std::string& out, char digit, std::size_t fromRight, bool group) {
    out += digit;
    if (group && fromRight > 1 && (fromRight - 1) % 3 == 0) {
        out += ',';
    }
}

std::string Sign(const Decimal& d) {
    return d.negative ? "-" : "";
}

std::string Fixed(const Decimal& d, long decimals, bool group) {
    std::string out;
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i) {
            AppendWholeDigit(out, d.DigitAt(i), static_cast<std::size_t>(d.scale - i), group);
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (long i = 0; i < decimals; ++i) {
            out += d.DigitAt(d.scale + i);
        }
    }
    return out;
}

std::string Scientific(const Decimal& d, long decimals, char letter) {
    std::string out(1, d.DigitAt(0));
    if (decimals > 0) {
        out += '.';
        for (long i = 1; i <= decimals; ++i) {
            out += d.DigitAt(i);
        }
    }
    AppendExponent(out, letter, d.IsZero() ? 0 : d.scale - 1, 3, true);
    return out;
}

std::string General(const Decimal& d, long maxDigits, char letter) {
    const bool scientific = d.scale > maxDigits || d.scale < -3;
    const int whole = scientific ? 1 : d.scale;
    std::string out;
    for (int i = 0; i < whole; ++i) {
        out += d.DigitAt(i);
    }
    if (whole <= 0) {
        out += '0';
    }
    const std::size_t used = static_cast<std::size_t>(std::max(whole, 0));
    if (used < d.digits.size() || whole < 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-std::min(whole, 0)), '0');
        out += d.digits.substr(used);
    }
    if (scientific) {
        AppendExponent(out, letter, d.scale - 1, 2, true);
    }
    return out;
}

struct StandardFormat {
    char letter;
    long precision; // -1 when the format gives none
};

// "F2" and "X" are standard formats; anything that is not one letter and digits is a custom format.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{'G', -1};
    }
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    const std::string_view digits = format.substr(1);
    if (!isLetter || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long precision = -1;
    if (!digits.empty()) {
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (result.ec != std::errc() || precision > MaxPrecision) {
            throw FormatError("format " + Quoted(format) + " asks for a precision above " +
                              std::to_string(MaxPrecision));
        }
    }
    return StandardFormat{letter, precision};
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The runtime's defaults: two decimals for F, N and P, six for E.
long ResolvePrecision(const StandardFormat& f) {
    if (f.precision >= 0) {
        return f.precision;
    }
    switch (Upper(f.letter)) {
    case 'F':
    case 'N':
    case 'P':
        return 2;
    case 'E':
        return 6;
    default:
        return -1;
    }
}

[[noreturn]] void ThrowUnknownFormat(std::string_view format) {
    throw FormatError("format " + Quoted(format) + " is not a supported numeric format");
}

// F, N, E, G and P over digits; generalDigits is where G switches to scientific notation.
std::string Standard(Decimal d, std::string_view format, const StandardFormat& f, long generalDigits) {
    const long precision = ResolvePrecision(f);
    switch (Upper(f.letter)) {
    case 'F':
    case 'N':
        RoundAt(d, d.scale + precision);
        return Sign(d) + Fixed(d, precision, Upper(f.letter) == 'N');
    case 'E':
        RoundAt(d, precision + 1);
        return Sign(d) + Scientific(d, precision, f.letter);
    case 'G':
    case 'R':
        RoundAt(d, generalDigits);
        return Sign(d) + General(d, generalDigits, f.letter == 'g' || f.letter == 'r' ? 'e' : 'E');
    case 'P':
        if (!d.IsZero()) {
            d.scale += 2;
        }
        RoundAt(d, d.scale + precision);
        return Sign(d) + Fixed(d, precision, true) + " %";
    default:
        ThrowUnknownFormat(format);
    }
}

// What one section of a custom format asks for.
struct Picture {
    int digitCount = 0;      // '0' and '#' placeholders
    int decimalPos = -1;     // placeholders before the first '.'
    int firstZero = INT_MAX; // placeholders before the first '0'
    int lastZero = 0;        // placeholders up to and including the last '0'
    bool group = false;      // a ',' between placeholders before the point
    int scaleAdjust = 0;     // '%' and per mille multiply, ',' just before the point divides by 1000
    bool scientific = false;
};

// Index just past a quoted literal or an escaped character at i, or i when there is none.
std::size_t SkipLiteral(std::string_view f, std::size_t i) {
    const char c = f[i];
    if (c == '\'' || c == '"') {
        const std::size_t close = f.find(c, i + 1);
        return close == std::string_view::npos ? f.size() : close + 1;
    }
    if (c == '\\') {
        return std::min(i + 2, f.size());
    }
    return i;
}

// Length of the exponent pattern ("0", "+00", "-0") after an 'E' at i - 1; 0 when the 'E' is a plain letter.
std::size_t ExponentPatternLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) {
        ++j;
    }
    if (j >= f.size() || f[j] != '0') {
        return 0;
    }
    while (j < f.size() && f[j] == '0') {
        ++j;
    }
    return j - i;
}

// Start of section 1 (negative) or 2 (zero); 0, the first section, when that section is missing or empty.
std::size_t FindSection(std::string_view f, int section) {
    for (std::size_t i = 0; section > 0 && i < f.size();) {
        const std::size_t after = SkipLiteral(f, i);
        if (after != i) {
            i = after;
        } else if (f[i++] == ';' && --section == 0) {
            return i < f.size() && f[i] != ';' ? i : 0;
        }
    }
    return 0;
}

Picture Analyze(std::string_view f, std::size_t start) {
    Picture p;
    int thousandPos = -1, thousandCount = 0;
    for (std::size_t i = start; i < f.size() && f[i] != ';';) {
        const std::size_t after = SkipLiteral(f, i);
        if (after != i) {
            i = after;
            continue;
        }
        const char c = f[i++];
        if (c == '#' || c == '0') {
            if (c == '0') {
                p.firstZero = std::min(p.firstZero, p.digitCount);
                p.lastZero = p.digitCount + 1;
            }
            ++p.digitCount;
        } else if (c == '.' && p.decimalPos < 0) {
            p.decimalPos = p.digitCount;
        } else if (c == ',' && p.digitCount > 0 && p.decimalPos < 0) {
            // Adjacent commas stack up; commas in two places mean grouping.
            if (thousandPos == p.digitCount) {
                ++thousandCount;
                continue;
            }
            p.group = p.group || thousandPos >= 0;
            thousandPos = p.digitCount;
            thousandCount = 1;
        } else if (c == '%') {
            p.scaleAdjust += 2;
        } else if (c == 'E' || c == 'e') {
            const std::size_t length = ExponentPatternLength(f, i);
            p.scientific = p.scientific || length > 0;
            i += length;
        } else if (f.substr(i - 1).starts_with(PerMille)) {
            p.scaleAdjust += 3;
            i += PerMille.size() - 1;
        }
    }
    if (p.decimalPos < 0) {
        p.decimalPos = p.digitCount;
    }
    if (thousandPos >= 0) {
        if (thousandPos == p.decimalPos) {
            p.scaleAdjust -= 3 * thousandCount;
        } else {
            p.group = true;
        }
    }
    return p;
}

std::string Render(const Decimal& d, std::string_view f, std::size_t section, const Picture& p) {
    const std::size_t decimalPos = static_cast<std::size_t>(p.decimalPos);
    std::string whole, fraction;
    if (p.scientific) {
        for (int i = 0; i < p.decimalPos; ++i) {
            whole += d.DigitAt(i);
        }
        fraction = d.digits.size() > decimalPos ? d.digits.substr(decimalPos) : "";
    } else {
        for (int i = 0; i < d.scale; ++i) {
            whole += d.DigitAt(i);
        }
        for (long i = d.scale; i < static_cast<long>(d.digits.size()); ++i) {
            fraction += d.DigitAt(i);
        }
    }
    const int minWhole = p.firstZero < p.decimalPos ? p.decimalPos - p.firstZero : 0;
    whole.insert(0, static_cast<std::size_t>(std::max(0, minWhole - static_cast<int>(whole.size()))), '0');
    fraction.append(
        static_cast<std::size_t>(std::max(0, p.lastZero - p.decimalPos - static_cast<int>(fraction.size()))), '0');

    std::string out;
    std::size_t nextWhole = 0, nextFraction = 0, placeholder = 0;
    bool leadingDone = false, pointDone = false, exponentDone = !p.scientific;
    auto emitWhole = [&](std::size_t count) {
        for (; count > 0; --count, ++nextWhole) {
            AppendWholeDigit(out, whole[nextWhole], whole.size() - nextWhole, p.group);
        }
    };
    for (std::size_t i = section; i < f.size() && f[i] != ';';) {
        const char c = f[i];
        if (!leadingDone && (c == '#' || c == '0' || c == '.')) {
            // Digits beyond the placeholders all go before the first one.
            emitWhole(whole.size() > decimalPos ? whole.size() - decimalPos : 0);
            leadingDone = true;
        }
        if (c == '#' || c == '0') {
            if (placeholder < decimalPos) {
                emitWhole(whole.size() - nextWhole == decimalPos - placeholder ? 1 : 0);
            } else if (nextFraction < fraction.size()) {
                out += fraction[nextFraction++];
            }
            ++placeholder;
            ++i;
        } else if (c == '.') {
            if (!pointDone && !fraction.empty()) {
                out += '.';
            }
            pointDone = true;
            ++i;
        } else if (c == ',') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = std::min(f.find(c, i + 1), f.size());
            out += f.substr(i + 1, close - i - 1);
            i = std::min(close + 1, f.size());
        } else if (c == '\\') {
            out += f.substr(i + 1, 1);
            i = SkipLiteral(f, i);
        } else if (c == 'E' || c == 'e') {
            const std::size_t length = ExponentPatternLength(f, i + 1);
            if (length > 0 && !exponentDone) {
                const bool hasSign = f[i + 1] == '+' || f[i + 1] == '-';
                const int zeros = std::min(10, static_cast<int>(length) - (hasSign ? 1 : 0));
                AppendExponent(out, c, d.IsZero() ? 0 : d.scale - p.decimalPos, zeros, f[i + 1] == '+');
                exponentDone = true;
            } else {
                out += f.substr(i, 1 + length);
            }
            i += 1 + length;
        } else {
            out += c;
            ++i;
        }
    }
    if (d.negative && section == 0 && (d.scale != 0 || !out.empty())) {
        out.insert(0, "-");
    }
    return out;
}

std::string Custom(Decimal d, std::string_view format) {
    std::size_t section = FindSection(format, d.IsZero() ? 2 : d.negative ? 1 : 0);
    Picture picture = Analyze(format, section);
    if (!d.IsZero()) {
        d.scale += picture.scaleAdjust;
        RoundAt(d, picture.scientific ? picture.digitCount : d.scale + picture.digitCount - picture.decimalPos);
        // A value that rounds to zero takes the zero section when there is one.
        if (d.IsZero() && FindSection(format, 2) != section) {
            section = FindSection(format, 2);
            picture = Analyze(format, section);
        }
    }
    return Render(d, format, section, picture);
}

std::string FormatIntegerValue(std::uint64_t magnitude, bool negative, std::uint64_t bits, std::string_view format) {
    const std::optional<StandardFormat> standard = ParseStandard(format);
    if (!standard) {
        return Custom(FromInteger(magnitude, negative), format);
    }
    const char letter = Upper(standard->letter);
    const bool plain = letter == 'D' || letter == 'R' || (letter == 'G' && standard->precision <= 0);
    if (plain || letter == 'X') {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, plain ? magnitude : bits, plain ? 10 : 16).ptr;
        std::string digits(buffer, end);
        if (standard->letter == 'X') {
            std::transform(digits.begin(), digits.end(), digits.begin(), Upper);
        }
        if (letter != 'G' && standard->precision > static_cast<long>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(standard->precision) - digits.size(), '0');
        }
        return (plain && negative ? "-" : "") + digits;
    }
    return Standard(FromInteger(magnitude, negative), format, *standard, standard->precision);
}

template <class F> std::string FormatFloating(F value, std::string_view format) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    constexpr bool single = std::is_same_v<F, float>;
    const std::optional<StandardFormat> standard = ParseStandard(format);
    if (!standard) {
        return Custom(
            FloatingDigits(value, std::chars_format::scientific, (single ? FloatCustomDigits : DoubleCustomDigits) - 1),
            format);
    }
    const long precision = ResolvePrecision(*standard);
    switch (Upper(standard->letter)) {
    case 'F':
    case 'N':
        return Standard(FloatingDigits(value, std::chars_format::fixed, precision), format, *standard, 0);
    case 'P':
        return Standard(FloatingDigits(value, std::chars_format::fixed, precision + 2), format, *standard, 0);
    case 'E':
        return Standard(FloatingDigits(value, std::chars_format::scientific, precision), format, *standard, 0);
    case 'G':
    case 'R': {
        const bool shortest = precision <= 0 || Upper(standard->letter) == 'R';
        const Decimal d = FloatingDigits(value, std::chars_format::scientific, shortest ? -1 : precision - 1);
        const long roundTrip = single ? FloatRoundTripDigits : DoubleRoundTripDigits;
        const long general = shortest ? std::max(static_cast<long>(d.digits.size()), roundTrip) : precision;
        return Standard(d, format, *standard, general);
    }
    case 'D':
    case 'X':
        throw FormatError("format " + Quoted(format) + " needs an integer, not a floating-point value");
    default:
        ThrowUnknownFormat(format);
    }
}

template <class... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

[[noreturn]] void Fail(std::string_view format, const std::string& what) {
    throw FormatError("Format string " + Quoted(format) + ": " + what);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a number for an index or an alignment, rejecting absurd sizes.
std::size_t ReadNumber(std::string_view format, std::size_t& i, std::size_t itemStart, const char* what) {
    std::size_t n = 0;
    while (i < format.size() && IsDigit(format[i])) {
        n = n * 10 + static_cast<std::size_t>(format[i++] - '0');
        if (n >= MaxIndexOrWidth) {
            Fail(format, std::string(what) + " of the item at offset " + std::to_string(itemStart) + " is too large");
        }
    }
    return n;
}

void SkipSpaces(std::string_view format, std::size_t& i) {
    while (i < format.size() && format[i] == ' ') {
        ++i;
    }
}

// Parses the item starting at the '{' at start, appends it and returns the offset after its '}'.
std::size_t AppendItem(std::string& out, std::string_view format, std::size_t start, std::span<const FormatArg> args) {
    const std::string where = "item at offset " + std::to_string(start);
    std::size_t i = start + 1;
    auto expect = [&](bool ok, const std::string& what) {
        if (i >= format.size()) {
            Fail(format, "the " + where + " is not closed with '}'");
        }
        if (!ok) {
            Fail(format, what + " at offset " + std::to_string(i) + " in the " + where);
        }
    };
    expect(i < format.size() && IsDigit(format[i]), "expected an argument index");
    const std::size_t index = ReadNumber(format, i, start, "the index");
    SkipSpaces(format, i);

    std::size_t width = 0;
    bool leftAlign = false;
    if (i < format.size() && format[i] == ',') {
        ++i;
        SkipSpaces(format, i);
        leftAlign = i < format.size() && format[i] == '-';
        i += leftAlign ? 1 : 0;
        expect(i < format.size() && IsDigit(format[i]), "expected an alignment number");
        width = ReadNumber(format, i, start, "the alignment");
        SkipSpaces(format, i);
    }

    std::string_view spec;
    if (i < format.size() && format[i] == ':') {
        const std::size_t specStart = ++i;
        while (i < format.size() && format[i] != '}') {
            expect(format[i] != '{', "'{' inside the format");
            ++i;
        }
        spec = format.substr(specStart, i - specStart);
    }
    expect(i < format.size() && format[i] == '}', "unexpected " + Quoted(format.substr(std::min(i, format.size()), 1)));

    if (index >= args.size()) {
        Fail(format, "the " + where + " uses argument " + std::to_string(index) + " but " +
                         std::to_string(args.size()) + " argument(s) were given");
    }
    std::string text;
    try {
        text = args[index].ToString(spec);
    } catch (const FormatError& e) {
        Fail(format, "the " + where + ": " + e.what());
    }
    const std::size_t length = Utf16Length(text);
    const std::size_t padding = width > length ? width - length : 0;
    if (!leftAlign) {
        out.append(padding, ' ');
    }
    out += text;
    if (leftAlign) {
        out.append(padding, ' ');
    }
    return i + 1;
}

} // namespace

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(Overloaded{
                          [&](const Signed& s) {
                              const auto bits = static_cast<std::uint64_t>(s.value);
                              const std::uint64_t mask = s.bytes >= 8 ? ~0ULL : (1ULL << (8 * s.bytes)) - 1;
                              return FormatIntegerValue(s.value < 0 ? 0 - bits : bits, s.value < 0, bits & mask,
                                                        format);
                          },
                          [&](std::uint64_t v) { return FormatIntegerValue(v, false, v, format); },
                          [&](float v) { return FormatFloating(v, format); },
                          [&](double v) { return FormatFloating(v, format); },
                          [](bool v) { return std::string(v ? "True" : "False"); },
                          [](char v) { return std::string(1, v); },
                          [](std::string_view v) { return std::string(v); },
                      },
                      value);
}

std::string FormatWith(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t brace = std::min(format.find_first_of("{}", i), format.size());
        out.append(format.substr(i, brace - i));
        i = brace;
        if (i == format.size()) {
            break;
        }
        const bool doubled = i + 1 < format.size() && format[i + 1] == format[i];
        if (doubled) {
            out += format[i];
            i += 2;
        } else if (format[i] == '{') {
            i = AppendItem(out, format, i, args);
        } else {
            Fail(format, "'}' at offset " + std::to_string(i) + " closes nothing (write \"}}\" for a literal brace)");
        }
    }
    return out;
}

std::string ToString(double value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string ToString(float value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string ToString(bool value) {
    return FormatArg(value).ToString();
}

} // namespace platform
