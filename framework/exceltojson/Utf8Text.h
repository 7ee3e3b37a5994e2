#pragma once
// Utf8Text: the few UTF-8 conversions the workbook readers need.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class Utf8Text {
public:
    static void Append(std::string& out, char32_t codePoint);
    // UTF-16 code units as UTF-8; a lone surrogate becomes U+FFFD.
    static std::string FromUtf16(const std::vector<std::uint16_t>& units);
    // The code point starting at byte `at` and its length in bytes; a broken sequence is U+FFFD of one byte.
    static char32_t Decode(std::string_view text, std::size_t at, std::size_t& length);
    // The offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms, surrogates
    // or code points past U+10FFFF); npos when the whole text is well-formed.
    static std::size_t InvalidAt(std::string_view text);
    // How many UTF-16 code units the text takes, as a spreadsheet counts a cell's characters; a broken
    // sequence counts as one.
    static std::size_t Utf16Length(std::string_view text);
};

} // namespace Zentrok::ExcelToJson
