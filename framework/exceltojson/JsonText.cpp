/*
 * Appends one text to a JSON document as a quoted string, checking it before writing so that a
 * rejected text leaves the output untouched.
 */
#include "framework/exceltojson/JsonText.h"

#include "framework/exceltojson/Utf8Text.h"

namespace Zentrok::ExcelToJson {

std::size_t JsonText::AppendString(std::string& out, std::string_view text) {
    // Most texts need no escape and are ASCII: one pass finds out, one append writes them.
    bool plain = true;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    }
    // Plain text is pure ASCII and so already valid UTF-8; only the rest needs the check.
    if (!plain) {
        std::size_t invalid = Utf8Text::InvalidAt(text);
        if (invalid != std::string_view::npos) {
            return invalid;
        }
    }
    out += '"';
    if (plain) {
        out.append(text);
    } else {
        static const char hex[] = "0123456789abcdef";
        // Going byte by byte cannot split a character: every byte of a multibyte sequence is 0x80
        // or above and matches no case.
        for (char c : text) {
            auto byte = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hex[byte >> 4];
                    out += hex[byte & 0xF];
                } else {
                    out += c;
                }
            }
        }
    }
    out += '"';
    return std::string_view::npos;
}

} // namespace Zentrok::ExcelToJson
