#include "tests/framework/exceltojson/support/WorkbookPlan.h"

#include <stdexcept>

namespace ExcelToJsonTest {

namespace {

PlanCell MakeCell(int row, int column, PlanCell::Kind kind) {
    PlanCell cell;
    cell.row = row;
    cell.column = column;
    cell.kind = kind;
    return cell;
}

} // namespace

PlanSheet& PlanSheet::Text(int row, int column, std::string text) {
    PlanCell cell = MakeCell(row, column, PlanCell::Kind::Text);
    cell.text = std::move(text);
    cells.push_back(std::move(cell));
    return *this;
}

PlanSheet& PlanSheet::Rich(int row, int column, std::vector<std::string> runs) {
    PlanCell cell = MakeCell(row, column, PlanCell::Kind::Text);
    for (const std::string& run : runs) {
        cell.text += run;
    }
    cell.runs = std::move(runs);
    cells.push_back(std::move(cell));
    return *this;
}

PlanSheet& PlanSheet::Number(int row, int column, double value, std::string format) {
    PlanCell cell = MakeCell(row, column, PlanCell::Kind::Number);
    cell.number = value;
    cell.format = std::move(format);
    cells.push_back(std::move(cell));
    return *this;
}

PlanSheet& PlanSheet::NumberBuiltin(int row, int column, double value, int builtinFormat) {
    PlanCell cell = MakeCell(row, column, PlanCell::Kind::Number);
    cell.number = value;
    cell.builtinFormat = builtinFormat;
    cells.push_back(std::move(cell));
    return *this;
}

PlanSheet& PlanSheet::Boolean(int row, int column, bool value) {
    PlanCell cell = MakeCell(row, column, PlanCell::Kind::Boolean);
    cell.boolean = value;
    cells.push_back(std::move(cell));
    return *this;
}

PlanSheet& PlanSheet::Error(int row, int column, std::string text) {
    PlanCell cell = MakeCell(row, column, PlanCell::Kind::Error);
    cell.text = std::move(text);
    cells.push_back(std::move(cell));
    return *this;
}

PlanSheet& PlanSheet::Blank(int row, int column, std::string format) {
    PlanCell cell = MakeCell(row, column, PlanCell::Kind::Blank);
    cell.format = std::move(format);
    cells.push_back(std::move(cell));
    return *this;
}

PlanSheet& PlanSheet::FormulaText(int row, int column, std::string formula, std::string cached) {
    Text(row, column, std::move(cached));
    cells.back().formula = std::move(formula);
    return *this;
}

PlanSheet& PlanSheet::FormulaNumber(int row, int column, std::string formula, double cached, std::string format) {
    Number(row, column, cached, std::move(format));
    cells.back().formula = std::move(formula);
    return *this;
}

PlanSheet& PlanSheet::FormulaBoolean(int row, int column, std::string formula, bool cached) {
    Boolean(row, column, cached);
    cells.back().formula = std::move(formula);
    return *this;
}

PlanSheet& PlanSheet::Row(int row, const std::vector<std::string>& texts, int column) {
    for (const std::string& text : texts) {
        if (!text.empty()) {
            Text(row, column, text);
        }
        ++column;
    }
    return *this;
}

PlanSheet& WorkbookPlan::AddSheet(std::string name) {
    sheets.emplace_back(std::move(name));
    return sheets.back();
}

PlanSheet& WorkbookPlan::Sheet(const std::string& name) {
    for (PlanSheet& sheet : sheets) {
        if (sheet.name == name) {
            return sheet;
        }
    }
    throw std::invalid_argument("no sheet " + name);
}

int FormatTable::IndexOf(const PlanCell& cell) {
    if (entries.empty()) {
        entries.push_back({"", 0, 0});
    }
    if (cell.builtinFormat <= 0 && cell.format.empty()) {
        return 0;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if ((cell.builtinFormat >= 0 && entry.builtin == cell.builtinFormat) ||
            (cell.builtinFormat < 0 && entry.builtin < 0 && entry.code == cell.format)) {
            return static_cast<int>(i);
        }
    }
    int customs = 0;
    for (const Entry& entry : entries) {
        customs += entry.builtin < 0 ? 1 : 0;
    }
    if (cell.builtinFormat >= 0) {
        entries.push_back({"", cell.builtinFormat, cell.builtinFormat});
    } else {
        entries.push_back({cell.format, -1, 164 + customs});
    }
    return static_cast<int>(entries.size() - 1);
}

} // namespace ExcelToJsonTest
