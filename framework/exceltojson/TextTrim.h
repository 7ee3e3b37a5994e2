#pragma once
// TextTrim: strips Unicode white space from both ends of a UTF-8 text, as the makers' tools trim cells:
// tab to carriage return, space, U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F
// and the ideographic space U+3000. Zero-width characters are not white space.

#include <string>
#include <string_view>

namespace Zentrok::ExcelToJson {

class TextTrim {
public:
    static std::string Trim(std::string_view text);
    // The same, as a view into `text`.
    static std::string_view TrimView(std::string_view text);
    static bool IsWhiteSpace(char32_t codePoint);
};

} // namespace Zentrok::ExcelToJson
