#include "tests/framework/exceltojson/support/WorkbookFiles.h"

#include "tests/framework/exceltojson/support/BiffWriter.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

namespace ExcelToJsonTest {

std::ostream& operator<<(std::ostream& out, Format format) {
    return out << Extension(format);
}

const char* Extension(Format format) {
    return format == Format::Xlsx ? "xlsx" : "xls";
}

std::filesystem::path WriteWorkbook(const WorkbookPlan& plan, Format format, const TempDir& dir,
                                    const std::string& name) {
    std::filesystem::path path = dir / (name + "." + Extension(format));
    if (format == Format::Xlsx) {
        XlsxWriter::Write(plan, path);
    } else {
        BiffWriter::Write(plan, path);
    }
    return path;
}

} // namespace ExcelToJsonTest
