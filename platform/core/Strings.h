#pragma once
// Strings: the small string helpers C# code takes for granted, with invariant-culture number parsing.
//
// Index
//   splitting      Split (by char or by string, empty parts kept), Join
//   tests, edits   Trim, StartsWith, EndsWith, Contains, Replace, ToLowerAscii, ToUpperAscii
//   numbers        TryParseInt, TryParseInt64, TryParseDouble, TryParseFloat and the throwing Parse forms
//
// Parsing follows C#'s invariant int.Parse / double.Parse: white space (space, tab to carriage return) around the
// number, an optional sign, ASCII digits only. Integers reject overflow. Doubles also take a fraction (".5", "5."),
// an exponent ("1e5"), thousands separators in the integer part ("1,234.5"), "Infinity", "-Infinity" and "NaN" in any
// letter case; like the modern runtime, a value too large for the type becomes infinity and a tiny one zero.

#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits at every separator; "a,,b" gives "a", "", "b" and "" gives one empty part (C# string.Split).
std::vector<std::string> Split(std::string_view text, char separator);
// An empty separator leaves the text whole.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

template <std::ranges::input_range Parts> std::string Join(const Parts& parts, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) {
            out += separator;
        }
        out += std::string_view(part);
        first = false;
    }
    return out;
}

// Trims ASCII white space (space, tab, line feed, vertical tab, form feed, carriage return); see TrimUnicode in
// platform/core/Utf.h for C#'s full set.
std::string Trim(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Replaces every occurrence, scanning left to right without overlaps; throws ArgumentError when from is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// On failure these leave value untouched and return false.
bool TryParseInt(std::string_view text, int& value);
bool TryParseInt64(std::string_view text, std::int64_t& value);
bool TryParseDouble(std::string_view text, double& value);
bool TryParseFloat(std::string_view text, float& value);

// The same, throwing ArgumentError that quotes the text and says whether it was malformed or out of range.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

} // namespace platform
