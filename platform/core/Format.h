#pragma once
// Format: C#-style composite formatting ("{0,-6:F2}") and numeric ToString, in the invariant culture.
//
// Index
//   FormatError   what a malformed format string throws
//   FormatArg     one argument, converted from the supported types
//   Format        composite formatting: {index[,alignment][:format]}, with {{ and }} for literal braces
//   ToString      one value, with an optional standard or custom numeric format
//
// Numbers print as the modern .NET runtime prints them:
// - default ("G", "R" or no format): integers as they are; doubles and floats in their shortest round-trip form,
//   switching to "1E+20" / "1E-07" when the exponent is 17 or more (9 for float) or below -4.
// - standard formats D, X, F, N, E, G, P, R with an optional precision (0-999): "F2", "N0", "X8", "P1", "E3", "G5".
//   Doubles and floats round their exact binary value, so 2.675 ("2.67499999...") gives "2.67" with F2, and an exact
//   tie goes to the even digit (0.125 gives "0.12"). Integers round ties away from zero (125 with G2 gives "1.3E+02").
// - custom formats: 0 # . , % per-mille E0 E+0 'literal' "literal" \x and up to three ;-separated sections (positive;
//   negative;zero). A double is first rounded to 15 significant digits (a float to 7), then half away from zero, so
//   2.675 with "0.00" gives "2.68": the runtime's long-standing behaviour, kept so text reads as it did in C#.
// - NaN, "Infinity" and "-Infinity" whatever the format. Strings, chars and bools ignore the format.
// Alignment counts UTF-16 units, as C# string lengths do.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Errors.h"

namespace platform {

// A malformed format string: an unclosed or stray brace, an index without an argument, a bad alignment, or a
// numeric format that does not apply to the value. The message quotes the format string and gives the offset.
class FormatError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

template <class T>
concept FormatCharacter = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// Every integer type except bool and the character types (signed char and unsigned char are numbers, as in C#).
template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !FormatCharacter<T>;

// One argument of Format. It may point into the value it was made from, so it lives for one call only.
class FormatArg {
public:
    template <FormatInteger T> FormatArg(T v) {
        if constexpr (std::signed_integral<T>) {
            value = Signed{v, static_cast<int>(sizeof(T))};
        } else {
            value = static_cast<std::uint64_t>(v);
        }
    }
    FormatArg(float v) : value(v) {}
    FormatArg(double v) : value(v) {}
    FormatArg(bool v) : value(v) {}
    FormatArg(char v) : value(v) {}
    FormatArg(const char* v) : value(std::string_view(v != nullptr ? v : "")) {}
    FormatArg(const std::string& v) : value(std::string_view(v)) {}
    FormatArg(std::string_view v) : value(v) {}

    // The value with a format string ("" means general); throws FormatError for a format it does not accept.
    std::string ToString(std::string_view format = {}) const;

private:
    // A signed value keeps its width so that "X" prints -1 of an int as FFFFFFFF.
    struct Signed {
        std::int64_t value;
        int bytes;
    };
    std::variant<Signed, std::uint64_t, float, double, bool, char, std::string_view> value;
};

// Composite formatting over a ready list of arguments (for argument lists built at run time).
std::string FormatWith(std::string_view format, std::span<const FormatArg> args);

// Format("{0} has {1:N0} gold", name, gold).
template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatWith(format, list);
}

// C#'s value.ToString() and value.ToString(format).
std::string ToString(double value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
template <FormatInteger T> std::string ToString(T value, std::string_view format = {}) {
    return FormatArg(value).ToString(format);
}
// "True" or "False", as C# prints a bool.
std::string ToString(bool value);

} // namespace platform
