#pragma once
// NumberFormat: a spreadsheet number format code, parsed once and used to show numbers as the spreadsheet does.
//
// Supported: General; digit placeholders 0 # ?; decimal point; thousands separators and trailing-comma
// scaling; percent; scientific (E+ E-, engineering steps); fractions (# ?/?, fixed denominators); up to four
// sections and [condition] sections; quoted and escaped literals, _x spacing, *x fill (dropped); colours and
// other bracket options ignored; [$sym-locale] currency text; date and time tokens (y m d h s, AM/PM, A/P,
// [h] [m] [s] elapsed, fractions of a second); @ (text sections, which numbers never use).
// Month and day names are English. A date outside 1900-01-00 .. 9999-12-31 shows as its General number.
// The system date and time tags [$-F800] and [$-F400] show the fixed date and time of BuiltinFormats.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrok::ExcelToJson {

class NumberFormat {
public:
    explicit NumberFormat(std::string_view code);

    // The text of `value` in this format.
    std::string Format(double value, bool date1904) const;
    // The first section shows a date or a time.
    bool IsDateTime() const;

    // The General style: integral numbers below 10^15 as plain digits; others to 11 significant digits,
    // in scientific notation ("1.5E+20", "1E-10") from 10^11 up and below 10^-9.
    static std::string General(double value);

    enum class TokenKind {
        Literal,
        Comma,       // resolved while parsing into grouping, scaling or a literal ","
        Digit,       // 0 # ? (placeholder)
        Point,       // decimal point
        Percent,     // shown as "%", multiplies by 100
        Exponent,    // E+ / E- (text holds "E" or "e", sign tells whether + is shown)
        Slash,       // fraction bar
        Denominator, // fixed fraction denominator (count holds it)
        General,
        Year,
        Month, // count 1..5: m mm mmm mmmm mmmmm
        Minute,
        Day,
        Hour,
        Second,
        SubSecond, // count digits after "s."
        AmPm,      // text holds the AM and PM texts, separated by '/'
        ElapsedHours,
        ElapsedMinutes,
        ElapsedSeconds,
    };

    struct Token {
        TokenKind kind = TokenKind::Literal;
        std::string text;
        char placeholder = 0;
        int count = 0;
        bool plus = false;
    };

private:
    class SectionLexer;
    enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };
    struct Condition {
        Comparison comparison = Comparison::Equal;
        double operand = 0;
        bool Holds(double value) const;
    };
    enum class SystemTag { None, LongDate, Time };

    struct Section {
        std::vector<Token> tokens;
        std::optional<Condition> condition;
        SystemTag system = SystemTag::None;
        bool isDateTime = false;
        bool isText = false;
        bool twelveHour = false;
        bool grouping = false;
        int scaleThousands = 0;
        int percents = 0;
        int subSecondDigits = 0;
    };

    static Section ParseSection(std::string_view text);
    static void ResolveCommas(Section& section);
    static void ResolveMinutes(Section& section);

    const Section* Choose(double value, bool& signShown) const;
    std::string RenderDate(const Section& section, double value, bool date1904) const;
    std::string RenderNumber(const Section& section, double magnitude, bool negative) const;
    std::string RenderScientific(const Section& section, double magnitude, bool negative) const;
    std::string RenderFraction(const Section& section, double magnitude, bool negative) const;

    std::vector<Section> sections;
};

} // namespace Zentrok::ExcelToJson
