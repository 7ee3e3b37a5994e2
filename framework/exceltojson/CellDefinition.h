#pragma once
// CellDefinition: where one field of a model takes its cells: a single column or a run of columns (an array).

#include <string>
#include <vector>

namespace Zentrok::ExcelToJson {

class CellDefinition {
public:
    // The end of an array written "7-*", "7?" or "7|", or with an end too large to read.
    static constexpr int OpenEnd = 99999;

    CellDefinition(std::vector<std::string> fieldLevels, int startPos, int endPos, bool isArray);

    // The last identifier of the dotted path.
    const std::string& FieldName() const { return fieldLevels.back(); }
    // Every identifier of the dotted path, FieldName last.
    const std::vector<std::string>& FieldLevels() const { return fieldLevels; }
    int StartPos() const { return startPos; }
    // Equal to StartPos for a single field; OpenEnd for an array without an end.
    int EndPos() const { return endPos; }
    bool IsArray() const { return isArray; }

    bool operator==(const CellDefinition&) const = default;

private:
    std::vector<std::string> fieldLevels;
    int startPos;
    int endPos;
    bool isArray;
};

} // namespace Zentrok::ExcelToJson
