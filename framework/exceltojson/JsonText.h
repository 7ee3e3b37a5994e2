#pragma once
// JsonText: the pieces of an indented JSON document, written byte for byte as nlohmann's dump(2) writes them,
// so a document written straight to its text equals the one its JSON value would give.

#include <cstddef>
#include <string>
#include <string_view>

namespace Zentrok::ExcelToJson {

class JsonText {
public:
    static constexpr int IndentWidth = 2;

    // `text` as a JSON string: quotes, \" \\ \b \f \n \r \t, other control characters as \u00xx, the rest as
    // it is. Returns npos, or the offset of the first byte that is not well-formed UTF-8 (and then `out` is
    // left as it was).
    static std::size_t AppendString(std::string& out, std::string_view text);
    static void AppendIndent(std::string& out, int depth) {
        out.append(static_cast<std::size_t>(depth) * IndentWidth, ' ');
    }
};

} // namespace Zentrok::ExcelToJson
