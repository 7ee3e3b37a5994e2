#include "tests/framework/exceltojson/support/WorkbookSpec.h"

#include <stdexcept> // unknown sheets

namespace ExcelToJsonTest {

namespace {

SpecCell MakeCell(int row, int column, SpecCell::Kind kind) {
    SpecCell cell;
    cell.row = row;
    cell.column = column;
    cell.kind = kind;
    return cell;
}

} // namespace

SpecSheet& SpecSheet::Text(int row, int column, std::string text) {
    SpecCell cell = MakeCell(row, column, SpecCell::Kind::Text);
    cell.text = std::move(text);
    cells.push_back(std::move(cell));
    return *this;
}

SpecSheet& SpecSheet::Rich(int row, int column, std::vector<std::string> runs) {
    SpecCell cell = MakeCell(row, column, SpecCell::Kind::Text);
    for (const std::string& run : runs) {
        cell.text += run;
    }
    cell.runs = std::move(runs);
    cells.push_back(std::move(cell));
    return *this;
}

SpecSheet& SpecSheet::Number(int row, int column, double value, std::string format) {
    SpecCell cell = MakeCell(row, column, SpecCell::Kind::Number);
    cell.number = value;
    cell.format = std::move(format);
    cells.push_back(std::move(cell));
    return *this;
}

SpecSheet& SpecSheet::NumberBuiltin(int row, int column, double value, int builtinFormat) {
    SpecCell cell = MakeCell(row, column, SpecCell::Kind::Number);
    cell.number = value;
    cell.builtinFormat = builtinFormat;
    cells.push_back(std::move(cell));
    return *this;
}

SpecSheet& SpecSheet::Boolean(int row, int column, bool value) {
    SpecCell cell = MakeCell(row, column, SpecCell::Kind::Boolean);
    cell.boolean = value;
    cells.push_back(std::move(cell));
    return *this;
}

SpecSheet& SpecSheet::Error(int row, int column, std::string text) {
    SpecCell cell = MakeCell(row, column, SpecCell::Kind::Error);
    cell.text = std::move(text);
    cells.push_back(std::move(cell));
    return *this;
}

SpecSheet& SpecSheet::Blank(int row, int column, std::string format) {
    SpecCell cell = MakeCell(row, column, SpecCell::Kind::Blank);
    cell.format = std::move(format);
    cells.push_back(std::move(cell));
    return *this;
}

SpecSheet& SpecSheet::FormulaText(int row, int column, std::string formula, std::string cached) {
    Text(row, column, std::move(cached));
    cells.back().formula = std::move(formula);
    return *this;
}

SpecSheet& SpecSheet::FormulaNumber(int row, int column, std::string formula, double cached, std::string format) {
    Number(row, column, cached, std::move(format));
    cells.back().formula = std::move(formula);
    return *this;
}

SpecSheet& SpecSheet::FormulaBoolean(int row, int column, std::string formula, bool cached) {
    Boolean(row, column, cached);
    cells.back().formula = std::move(formula);
    return *this;
}

SpecSheet& SpecSheet::Row(int row, const std::vector<std::string>& texts, int column) {
    for (const std::string& text : texts) {
        if (!text.empty()) {
            Text(row, column, text);
        }
        ++column;
    }
    return *this;
}

SpecSheet& WorkbookSpec::AddSheet(std::string name) {
    sheets.emplace_back(std::move(name));
    return sheets.back();
}

SpecSheet& WorkbookSpec::Sheet(const std::string& name) {
    for (SpecSheet& sheet : sheets) {
        if (sheet.name == name) {
            return sheet;
        }
    }
    throw std::invalid_argument("no sheet " + name);
}

int FormatTable::IndexOf(const SpecCell& cell) {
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
