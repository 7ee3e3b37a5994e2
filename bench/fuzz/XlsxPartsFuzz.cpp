// Fuzzes the shared-strings and styles parts: the bytes up to the first NUL are xl/sharedStrings.xml, the
// rest xl/styles.xml, in a sound workbook whose cells use both.

#include "bench/fuzz/ConverterFuzzing.h"

#include "tests/framework/exceltojson/support/WorkbookPlan.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace {

// The rows mix texts, percentages, dates, a two-section format and fractions, so the cells refer
// to many entries of the two parts that get replaced. Row 2 holds "t2", 2.5, 40002, -2, "shared"
// and 2/7.
std::map<std::string, std::string> BaseParts() {
    using namespace ExcelToJsonTest;
    WorkbookPlan plan;
    plan.AddSheet("Definitions").Row(0, {"Model", "Definition"}).Row(1, {"#M", "a = 0, b = 1, c = 2, d = 3-5"});
    PlanSheet& sheet = plan.AddSheet("Data").Text(0, 0, "#M = rows").Row(1, {"a", "b", "c", "d", "d", "d"});
    for (int row = 2; row < 6; ++row) {
        sheet.Text(row, 0, "t" + std::to_string(row))
            .Number(row, 1, row * 1.25, "0.00%")
            .NumberBuiltin(row, 2, 40000 + row, 14)
            .Number(row, 3, -row, "#,##0.00;[Red]-#,##0.00")
            .Text(row, 4, "shared")
            .Number(row, 5, row / 7.0, "# ?/?");
    }
    return XlsxWriter::Parts(plan);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto path = ConverterFuzzing::ScratchFile("parts.xlsx");
    static const std::map<std::string, std::string> base = BaseParts();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    // A fresh copy for each input, because two of its parts are overwritten while base is built
    // only once.
    std::map<std::string, std::string> parts = base;
    parts["xl/sharedStrings.xml"] = std::string(input.substr(0, split));
    // The input ab, NUL, cd gives ab and cd. Without a NUL the first part takes everything and the
    // styles are empty; npos + 1 would wrap to 0 and use the whole input twice.
    parts["xl/styles.xml"] = split == std::string_view::npos ? std::string() : std::string(input.substr(split + 1));
    ExcelToJsonTest::XlsxWriter::WriteParts(parts, path);
    ConverterFuzzing::Convert(path);
    return 0;
}
