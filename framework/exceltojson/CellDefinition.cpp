#include "framework/exceltojson/CellDefinition.h"

#include "platform/core/Errors.h"

namespace Zentrok::ExcelToJson {

CellDefinition::CellDefinition(std::vector<std::string> levels, int start, int end, bool array)
    : fieldLevels(std::move(levels)), startPos(start), endPos(end), isArray(array) {
    if (fieldLevels.empty()) {
        throw platform::ArgumentError("a cell definition needs at least one field name");
    }
}

} // namespace Zentrok::ExcelToJson
