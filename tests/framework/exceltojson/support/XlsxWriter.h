#pragma once
// XlsxWriter: writes a WorkbookPlan as a small .xlsx package with libzip: content types, relationships,
// workbook (date1904), shared strings (rich-text runs as <r>), styles (custom numFmts from 164 on and
// built-in ids), and one sheet part per sheet with typed cells and cached formula values.

#include "tests/framework/exceltojson/support/WorkbookPlan.h"

#include <filesystem>
#include <map>
#include <string>

namespace ExcelToJsonTest {

struct XlsxOptions {
    // Texts as inline strings instead of shared strings.
    bool inlineStrings = false;
    // Parts replaced (or added) by name after the workbook's own parts are made; "" content removes one.
    std::map<std::string, std::string> parts;
};

class XlsxWriter {
public:
    // The parts of the package, by name, before zipping.
    static std::map<std::string, std::string> Parts(const WorkbookPlan& plan, const XlsxOptions& options = {});
    static void Write(const WorkbookPlan& plan, const std::filesystem::path& path, const XlsxOptions& options = {});
    // Zips parts as they are (for damaged packages).
    static void WriteParts(const std::map<std::string, std::string>& parts, const std::filesystem::path& path);
};

} // namespace ExcelToJsonTest
