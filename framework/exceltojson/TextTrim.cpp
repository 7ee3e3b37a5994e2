#include "framework/exceltojson/TextTrim.h"

#include "framework/exceltojson/Utf8Text.h"

#include <cstddef>

namespace Zentrok::ExcelToJson {

bool TextTrim::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string TextTrim::Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string_view TextTrim::TrimView(std::string_view text) {
    // Most cells have nothing to trim: an ASCII letter or digit at both ends settles it.
    auto plain = [](char c) { return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F; };
    if (text.empty() || (plain(text.front()) && plain(text.back()))) {
        return text;
    }
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        if (!IsWhiteSpace(Utf8Text::Decode(text, begin, length))) {
            break;
        }
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last code point.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) {
            --start;
        }
        std::size_t length = 0;
        char32_t c = Utf8Text::Decode(text, start, length);
        if (start + length != end || !IsWhiteSpace(c)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

} // namespace Zentrok::ExcelToJson
