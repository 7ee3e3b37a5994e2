#pragma once
// BuiltinFormats: the number formats a workbook refers to by id without spelling them out.
//
// Ids 0-4, 9-13, 15-21 and 37-49 are the workbook standard's codes. Ids 5-8 and 41-44 (currency and
// accounting) take their US English form. The short date (14) and short date-time (22) are shown in the
// reader's regional style by spreadsheet programs; here they are the fixed "yyyy-mm-dd" and
// "yyyy-mm-dd hh:mm:ss", so output never depends on where it was made.

#include <optional>
#include <string>

namespace Zentrok::ExcelToJson {

class BuiltinFormats {
public:
    static constexpr const char* FixedDate = "yyyy-mm-dd";
    static constexpr const char* FixedTime = "hh:mm:ss";
    static constexpr const char* FixedDateTime = "yyyy-mm-dd hh:mm:ss";
    // Ids from here on are the workbook's own formats.
    static constexpr int FirstCustomId = 164;

    // The code of a built-in id; empty for an id with no code (which the spreadsheet shows as General).
    static std::optional<std::string> Code(int id);
    // The code a cell style with format `id` shows: the workbook's own code for the id when it has one
    // (`custom`, or null), except for the regional short date and date-time, which stay fixed; else the
    // built-in code; else General.
    static std::string Resolve(int id, const std::string* custom);
};

} // namespace Zentrok::ExcelToJson
