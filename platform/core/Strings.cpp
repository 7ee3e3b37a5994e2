#include "platform/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/core/Errors.h"

namespace platform {
namespace {

enum class ParseResult { Ok, Malformed, OutOfRange };

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// Takes a leading '+' or '-' off text; returns whether it was '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) {
        return false;
    }
    const bool negative = text[0] == '-';
    text.remove_prefix(1);
    return negative;
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

ParseResult ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    std::string_view digits = TrimView(text);
    const bool negative = TakeSign(digits);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return ParseResult::Malformed;
    }
    std::uint64_t magnitude = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec != std::errc()) {
        return ParseResult::OutOfRange;
    }
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : static_cast<std::uint64_t>(max);
    if (magnitude > limit) {
        return ParseResult::OutOfRange;
    }
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return ParseResult::Ok;
}

// Reads digits into out, skipping thousands separators once a digit has been seen when allowGroups is set.
std::size_t TakeDigits(std::string_view text, std::size_t i, std::string& out, bool allowGroups) {
    while (i < text.size() && (IsDigit(text[i]) || (allowGroups && text[i] == ',' && !out.empty()))) {
        if (text[i] != ',') {
            out += text[i];
        }
        ++i;
    }
    return i;
}

// Decimal exponent of the leading digit, used to tell overflow from underflow.
long LeadingExponent(const std::string& whole, const std::string& fraction, long exponent) {
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string::npos) {
        return static_cast<long>(whole.size() - firstWhole) + exponent;
    }
    return exponent - static_cast<long>(fraction.find_first_not_of('0'));
}

template <class F> ParseResult ParseFloating(std::string_view text, F& value) {
    std::string_view s = TrimView(text);
    const bool signSeen = !s.empty() && (s[0] == '+' || s[0] == '-');
    const bool negative = TakeSign(s);
    constexpr F infinity = std::numeric_limits<F>::infinity();
    if (EqualsIgnoreCase(s, "infinity") || s == "\u221E") {
        value = negative ? -infinity : infinity;
        return ParseResult::Ok;
    }
    if (!signSeen && EqualsIgnoreCase(s, "nan")) {
        value = std::numeric_limits<F>::quiet_NaN();
        return ParseResult::Ok;
    }

    std::string whole, fraction;
    std::size_t i = TakeDigits(s, 0, whole, true);
    if (i < s.size() && s[i] == '.') {
        i = TakeDigits(s, i + 1, fraction, false);
    }
    if (whole.empty() && fraction.empty()) {
        return ParseResult::Malformed;
    }
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        std::string exponentDigits;
        i = TakeDigits(s, j, exponentDigits, false);
        if (exponentDigits.empty()) {
            return ParseResult::Malformed;
        }
        for (char c : exponentDigits) {
            exponent = std::min(exponent * 10 + (c - '0'), 100000L); // far past any finite double
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != s.size()) {
        return ParseResult::Malformed;
    }

    std::string clean = negative ? "-" : "";
    clean += whole.empty() ? "0" : whole;
    if (!fraction.empty()) {
        clean += '.' + fraction;
    }
    clean += 'e' + std::to_string(exponent);
    F parsed{};
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        const bool huge = LeadingExponent(whole, fraction, exponent) > 0;
        parsed = huge ? infinity : F(0);
        parsed = negative ? -parsed : parsed;
    } else if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
        return ParseResult::Malformed;
    }
    value = parsed;
    return ParseResult::Ok;
}

void ThrowIfFailed(ParseResult result, std::string_view text, const char* what) {
    if (result == ParseResult::Malformed) {
        throw ArgumentError("Cannot parse \"" + std::string(text) + "\" as " + what);
    }
    if (result == ParseResult::OutOfRange) {
        throw ArgumentError("\"" + std::string(text) + "\" is out of range for " + what);
    }
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return SplitAt(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    if (separator.empty()) {
        return {std::string(text)};
    }
    return SplitAt(text, separator);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        throw ArgumentError("Replace: the text to replace is empty");
    }
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
    return out;
}

bool TryParseInt(std::string_view text, int& value) {
    std::int64_t parsed = 0;
    if (ParseInteger(text, INT_MIN, INT_MAX, parsed) != ParseResult::Ok) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool TryParseInt64(std::string_view text, std::int64_t& value) {
    constexpr auto min = std::numeric_limits<std::int64_t>::min(), max = std::numeric_limits<std::int64_t>::max();
    return ParseInteger(text, min, max, value) == ParseResult::Ok;
}

bool TryParseDouble(std::string_view text, double& value) {
    return ParseFloating(text, value) == ParseResult::Ok;
}

bool TryParseFloat(std::string_view text, float& value) {
    return ParseFloating(text, value) == ParseResult::Ok;
}

int ParseInt(std::string_view text) {
    std::int64_t value = 0;
    ThrowIfFailed(ParseInteger(text, INT_MIN, INT_MAX, value), text, "a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t ParseInt64(std::string_view text) {
    std::int64_t value = 0;
    constexpr auto min = std::numeric_limits<std::int64_t>::min(), max = std::numeric_limits<std::int64_t>::max();
    ThrowIfFailed(ParseInteger(text, min, max, value), text, "a 64-bit integer");
    return value;
}

double ParseDouble(std::string_view text) {
    double value = 0;
    ThrowIfFailed(ParseFloating(text, value), text, "a number");
    return value;
}

float ParseFloat(std::string_view text) {
    float value = 0;
    ThrowIfFailed(ParseFloating(text, value), text, "a number");
    return value;
}

} // namespace platform
