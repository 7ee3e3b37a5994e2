// Fuzzes the number-format parser: a workbook may hold any code, so every code must parse and format any
// number in both date systems without throwing.

#include "framework/exceltojson/NumberFormat.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const Zentrok::ExcelToJson::NumberFormat format(code);
    (void)format.IsDateTime();
    for (double value :
         {0.0, -1.5, 0.3183098861837907, 45000.75, 1e15, -1e-10, 2958465.99999, std::numeric_limits<double>::max()}) {
        (void)format.Format(value, false);
        (void)format.Format(value, true);
    }
    return 0;
}
