#pragma once
// DecimalDigits: a non-negative number as decimal digits, rounded the way the spreadsheet shows numbers.
//
// Spreadsheets show at most 15 significant digits and round halves away from zero on that decimal form,
// so 2.675 shown with two decimals is 2.68 although the double just below it is what the file holds.

#include <string>

namespace Zentrok::ExcelToJson {

class DecimalDigits {
public:
    // |value| to 15 significant digits. NaN and infinities are not numbers a workbook can hold.
    static DecimalDigits Of(double value);

    // Rounded (halves up) to `decimals` digits after the point; `decimals` >= 0.
    DecimalDigits RoundedToDecimals(int decimals) const;
    // Rounded (halves up) to `count` significant digits; `count` >= 1.
    DecimalDigits RoundedToSignificant(int count) const;
    // The number times 10^power.
    DecimalDigits Scaled(int power) const;

    bool IsZero() const { return digits.empty(); }
    // Power of ten of the first digit (1234.5 -> 3); 0 for zero.
    int Exponent() const { return exponent; }
    // The digits before the point ("" when the number is below 1).
    std::string IntegerDigits() const;
    // `count` digits after the point, padded with zeros.
    std::string FractionDigits(int count) const;
    // Significant digits without trailing zeros ("" for zero).
    const std::string& Significant() const { return digits; }

private:
    DecimalDigits RoundedAt(int keep) const;

    std::string digits; // no leading or trailing zeros
    int exponent = 0;
};

} // namespace Zentrok::ExcelToJson
