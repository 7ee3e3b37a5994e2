#pragma once
// ReadLimits: how much a workbook may inflate to before it is refused. A few kilobytes of zip can expand
// to gigabytes; real workbooks for game tables are far below these bounds.

#include <cstdint>

namespace Zentrok::ExcelToJson {

struct ReadLimits {
    // One part (a sheet's XML, the shared strings) or the legacy workbook stream.
    std::uint64_t entryBytes = 256ull << 20;
    // Everything read from one workbook together.
    std::uint64_t totalBytes = 1024ull << 20;
};

} // namespace Zentrok::ExcelToJson
