#include "framework/exceltojson/CellDefinition.h"

#include "platform/core/Errors.h"

namespace Zentrok::ExcelToJson {

CellDefinition::CellDefinition(std::vector<std::string> fieldLevels, int startPos, int endPos, bool isArray)
    : fieldLevels(std::move(fieldLevels)), startPos(startPos), endPos(endPos), isArray(isArray) {
    if (this->fieldLevels.empty()) {
        throw platform::ArgumentError("a cell definition needs at least one field name");
    }
}

} // namespace Zentrok::ExcelToJson
