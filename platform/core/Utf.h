#pragma once
// Utf: UTF-8 text measured and cut the way the game's C# strings were (UTF-16 units) or by code points.
//
// Index
//   conversions    Utf8ToUtf16, Utf16ToUtf8, Utf8ToUtf32, Utf32ToUtf8
//   measuring      Utf16Length, CodePointCount, IsValidUtf8
//   cutting        SubstringUtf16, SubstringCodePoints, CodePointAt
//   white space    IsWhiteSpace, TrimUnicode
//
// Bad input never throws: every function reads an invalid UTF-8 sequence (a stray continuation byte, a truncated or
// overlong sequence, an encoded surrogate) as one U+FFFD, and writes U+FFFD for it. Lone UTF-16 surrogates and UTF-32
// values that are not code points become U+FFFD too. Only out-of-range positions throw ArgumentError, as C# does.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Replacement for anything that does not decode.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);

// Length in UTF-16 code units, as C# string.Length counts (a character outside the BMP counts 2).
std::size_t Utf16Length(std::string_view text);
std::size_t CodePointCount(std::string_view text);
bool IsValidUtf8(std::string_view text);

// C# Substring over UTF-16 units. A surrogate pair is kept only when both halves are inside the range: a start or end
// that falls between the halves moves to exclude that character, so the result is always valid text.
// Throws ArgumentError when start > Utf16Length(text) or start + length > Utf16Length(text).
std::string SubstringUtf16(std::string_view text, std::size_t start, std::size_t length);
std::string SubstringUtf16(std::string_view text, std::size_t start);

// Substring counted in code points; throws ArgumentError when the range does not fit, like SubstringUtf16.
std::string SubstringCodePoints(std::string_view text, std::size_t start, std::size_t length);
std::string SubstringCodePoints(std::string_view text, std::size_t start);

// The code point at a code point index; throws ArgumentError when index >= CodePointCount(text).
char32_t CodePointAt(std::string_view text, std::size_t index);

// .NET char.IsWhiteSpace: the space separators (U+0020, U+00A0, U+1680, U+2000-U+200A, U+202F, U+205F, U+3000),
// U+2028, U+2029, tab to carriage return and U+0085. Zero-width characters are not white space.
bool IsWhiteSpace(char32_t c);

// Removes IsWhiteSpace characters from both ends (C# string.Trim()).
std::string TrimUnicode(std::string_view text);

} // namespace platform
