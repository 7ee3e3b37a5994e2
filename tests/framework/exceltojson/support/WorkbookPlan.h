#pragma once
// WorkbookPlan: a workbook described in code, which XlsxWriter and BiffWriter write in either format.

#include <map>
#include <string>
#include <vector>

namespace ExcelToJsonTest {

struct PlanCell {
    enum class Kind { Text, Number, Boolean, Error, Blank };

    int row = 0;
    int column = 0;
    Kind kind = Kind::Text;
    std::string text;              // Text, Error ("#DIV/0!")
    std::vector<std::string> runs; // rich text: the text in runs with their own fonts
    double number = 0;
    bool boolean = false;
    // Number format: a code, or a built-in id when builtinFormat >= 0; "" and -1 mean General.
    std::string format;
    int builtinFormat = -1;
    // Stored as a formula with this cell's value as the cached result.
    std::string formula;
};

class PlanSheet {
public:
    explicit PlanSheet(std::string sheetName) : name(std::move(sheetName)) {}

    PlanSheet& Text(int row, int column, std::string text);
    PlanSheet& Rich(int row, int column, std::vector<std::string> runs);
    PlanSheet& Number(int row, int column, double value, std::string format = {});
    PlanSheet& NumberBuiltin(int row, int column, double value, int builtinFormat);
    PlanSheet& Boolean(int row, int column, bool value);
    PlanSheet& Error(int row, int column, std::string text);
    PlanSheet& Blank(int row, int column, std::string format = {});
    // Formulas with a cached text, number or boolean result.
    PlanSheet& FormulaText(int row, int column, std::string formula, std::string cached);
    PlanSheet& FormulaNumber(int row, int column, std::string formula, double cached, std::string format = {});
    PlanSheet& FormulaBoolean(int row, int column, std::string formula, bool cached);
    // Texts across a row from `column` on.
    PlanSheet& Row(int row, const std::vector<std::string>& texts, int column = 0);

    std::string name;
    std::vector<PlanCell> cells;
};

struct WorkbookPlan {
    std::vector<PlanSheet> sheets;
    bool date1904 = false;

    PlanSheet& AddSheet(std::string name);
    PlanSheet& Sheet(const std::string& name);
};

// The cell formats a workbook needs, in first-use order: index 0 is General.
struct FormatTable {
    struct Entry {
        std::string code; // for custom formats
        int builtin = -1; // for built-in ids
        int id = 0;       // the number format id written to the file
    };
    std::vector<Entry> entries;
    int IndexOf(const PlanCell& cell);
};

} // namespace ExcelToJsonTest
