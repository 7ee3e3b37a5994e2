#include "framework/exceltojson/ConverterPatterns.h"

namespace Zentrok::ExcelToJson {

std::vector<std::string> ConverterPatterns::SplitPath(const std::string& path) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t dot = path.find('.', start);
        std::size_t end = dot == std::string::npos ? path.size() : dot;
        if (end > start) {
            pieces.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string ConverterPatterns::Abridged(const std::string& path) {
    constexpr std::size_t Shown = 40;
    return path.size() <= Shown ? path : path.substr(0, Shown) + "...";
}

} // namespace Zentrok::ExcelToJson
