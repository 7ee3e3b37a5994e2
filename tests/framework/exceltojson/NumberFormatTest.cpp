#include "framework/exceltojson/NumberFormat.h"

#include "framework/exceltojson/BuiltinFormats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zentrok::ExcelToJson::BuiltinFormats;
using Zentrok::ExcelToJson::NumberFormat;

namespace {

struct Case {
    const char* code;
    double value;
    const char* expected;
    bool date1904 = false;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat(c.code).Format(c.value, c.date1904), c.expected)
            << "format \"" << c.code << "\" value " << c.value;
    }
}

} // namespace

TEST(NumberFormatTest, GeneralShowsIntegersPlainAndOthersToElevenSignificantDigits) {
    struct GeneralCase {
        double value;
        const char* expected;
    };
    const std::vector<GeneralCase> cases = {
        {0, "0"},
        {-0.0, "0"},
        {42, "42"},
        {-42, "-42"},
        {3.0, "3"},
        {1234567890123.0, "1234567890123"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.33333333333"},
        {2.0 / 3.0, "0.66666666667"},
        {123456.789012345, "123456.78901"},
        {3.14159265358979, "3.1415926536"},
        {12345678901.5, "12345678902"},
        {123456789012.5, "1.2345678901E+11"},
        {0.000123, "0.000123"},
        {1.5e-9, "0.0000000015"},
        {1e-10, "1E-10"},
        {-1.23456789e-12, "-1.23456789E-12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::General(c.value), c.expected) << c.value;
        EXPECT_EQ(NumberFormat("General").Format(c.value, false), c.expected) << c.value;
    }
}

TEST(NumberFormatTest, DigitPlaceholdersAndDecimals) {
    ExpectAll({
        {"0", 3.5, "4"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.4, "0"},
        {"0", -0.4, "-0"},
        {"0.00", 2.675, "2.68"},
        {"0.00", 1.005, "1.01"},
        {"0.00", -1.5, "-1.50"},
        {"0.00", 0, "0.00"},
        {"#.##", 0.5, ".5"},
        {"#.00", 0.5, ".50"},
        {"#.##", 5, "5."},
        {"#", 0, ""},
        {"0.0#", 1.2, "1.2"},
        {"0.0#", 1.234, "1.23"},
        {"000", 7, "007"},
        {"00.000", 3.14159, "03.142"},
        {"?.??", 1.5, "1.5 "},
        {"0", 123456789, "123456789"},
        {".00", 12.5, "12.50"},
        {"000-0000", 5551234, "555-1234"},
        {"(000) 000-0000", 2125551234, "(212) 555-1234"},
    });
}

TEST(NumberFormatTest, ThousandsSeparatorsAndScaling) {
    ExpectAll({
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 999, "999"},
        {"#,##0", 0, "0"},
        {"#,##0", -1234.5, "-1,235"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"0,000", 12, "0,012"},
        {"#,###", 12, "12"},
        {"#,##0,", 1234567, "1,235"},
        {"0.0,,", 1234567, "1.2"},
        {"#,##0,\"K\"", 15300, "15K"},
        {",0", 5, ",5"},
    });
}

TEST(NumberFormatTest, PercentAndScientific) {
    ExpectAll({
        {"0%", 0.25, "25%"},
        {"0%", 0.125, "13%"},
        {"0.00%", 0.12345, "12.35%"},
        {"0.0%", -0.5, "-50.0%"},
        {"0%%", 0.01, "100%%"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.00E+00", 0, "0.00E+00"},
        {"0.00E+00", -9.999, "-1.00E+01"},
        {"0.00E-00", 12345, "1.23E04"},
        {"0.00E-00", 0.012, "1.20E-02"},
        {"0.0E+0", 1e100, "1.0E+100"},
        {"##0.0E+0", 12345, "12.3E+3"},
        {"##0.0E+0", 1234, "1.2E+3"},
        {"##0.0E+0", 0.0001234, "123.4E-6"},
        {"##0.0E+0", 999.96, "1.0E+3"},
        {"00.00E+00", 12345, "12.35E+03"},
        {"0.00e+00", 12345, "1.23e+04"},
    });
}

TEST(NumberFormatTest, Fractions) {
    ExpectAll({
        {"# ?/?", 1.5, "1 1/2"},
        {"# ?/?", 0.75, " 3/4"},
        {"# ?\?/?\?", 3.14159, "3 14/99"},
        {"# ?\?/?\?", 0.333, "  1/3 "},
        {"?/?", 1.25, "5/4"},
        {"# ?/8", 2.3, "2 2/8"},
        {"# ?/4", 1.9, "2    "},
        {"# ?/?", -2.5, "-2 1/2"},
    });
}

TEST(NumberFormatTest, SectionsAndConditions) {
    ExpectAll({
        {"0.00;(0.00)", -3.5, "(3.50)"},
        {"0.00;(0.00)", 3.5, "3.50"},
        {"0.00;(0.00)", 0, "0.00"},
        {"0;-0;\"zero\"", 0, "zero"},
        {"0;-0;\"zero\"", -4, "-4"},
        {"0;-0;;@", 0, ""},
        {"0;\"minus\" 0", -7, "minus 7"},
        {"[>=100]\"big\";[<0]\"neg\" 0;0", 150, "big"},
        {"[>=100]\"big\";[<0]\"neg\" 0;0", -3, "-neg 3"},
        {"[>=100]\"big\";[<0]\"neg\" 0;0", 7, "7"},
        {"[=1]\"one\";0", 1, "one"},
        {"[=1]\"one\";0", 2, "2"},
        {"@", 12.5, "12.5"},
        {"0;@", 12.5, "13"},
        {"\"n/a\"", 5, "n/a"},
    });
}

TEST(NumberFormatTest, LiteralsColoursAndSpacing) {
    ExpectAll({
        {"[Red]0.0", 1.25, "1.3"},
        {"[Blue]#,##0;[Red]-#,##0", -1500, "-1,500"},
        {"[Color10]0", 3, "3"},
        {"\"$\"#,##0.00", 1234.5, "$1,234.50"},
        {"$#,##0", -1234, "-$1,234"},
        {"0.0 \"kg\"", 2.25, "2.3 kg"},
        {"0\\x", 4, "4x"},
        {"0_)", 4, "4 "},
        {"*-0", 4, "4"},
        {"[$€-407] #,##0.00", 1234.5, "€ 1,234.50"},
        {"[$USD] 0", 5, "USD 5"},
        {"\"Lv.\"General", 12, "Lv.12"},
        {"General\" pts\"", 0.5, "0.5 pts"},
        {"[DBNum1]0", 3, "3"},
        {"\"未完", 1, "未完"},
        {"數量0", 3, "數量3"},
    });
}

TEST(NumberFormatTest, DatesAndTimes) {
    // 2024-03-07 14:31:00.
    const double moment = 45358.6048611111;
    ExpectAll({
        {"yyyy-mm-dd", moment, "2024-03-07"},
        {"yy/m/d", moment, "24/3/7"},
        {"dd/mm/yyyy", 45298, "07/01/2024"},
        {"d-mmm-yy", 45298, "7-Jan-24"},
        {"mmmm d, yyyy", 45298, "January 7, 2024"},
        {"mmmmm", 45298, "J"},
        {"ddd dddd", 45298, "Sun Sunday"},
        {"h:mm", moment, "14:31"},
        {"hh:mm:ss", moment, "14:31:00"},
        {"h:mm AM/PM", moment, "2:31 PM"},
        {"h:mm am/pm", 0.25, "6:00 am"},
        {"h A/P", 0.75, "6 P"},
        {"hh:mm AM/PM", 0, "12:00 AM"},
        {"h:mm:ss", 0.5 + 0.5 / 86400, "12:00:01"},
        {"h:mm:ss", 0.999999, "0:00:00"},
        {"h:mm:ss.000", 0.5 + 0.1234 / 86400, "12:00:00.123"},
        {"mm:ss.0", 1.56 / 86400, "00:01.6"},
        {"[h]:mm:ss", 1.5, "36:00:00"},
        {"[mm]:ss", 0.125, "180:00"},
        {"[ss]", 1.0 / 24, "3600"},
        {"mmss.0", 61.26 / 86400, "0101.3"},
        {"yyyy\"年\"m\"月\"d\"日\"", 45298, "2024年1月7日"},
        {"YYYY-MM-DD", 45298, "2024-01-07"},
        {"yyyy-mm-dd", 1, "1900-01-01"},
        {"yyyy-mm-dd", 59, "1900-02-28"},
        {"yyyy-mm-dd", 60, "1900-02-29"},
        {"yyyy-mm-dd", 61, "1900-03-01"},
        {"yyyy-mm-dd", 0, "1900-01-00"},
        {"dddd", 61, "Thursday"},
        {"yyyy-mm-dd", 2958465, "9999-12-31"},
        {"yyyy-mm-dd", 2958466, "2958466"},
        {"yyyy-mm-dd", -1, "-1"},
        {"yyyy-mm-dd", 0, "1904-01-01", true},
        {"yyyy-mm-dd dddd", 43836, "2024-01-07 Sunday", true},
        {"[$-F800]dddd, mmmm dd, yyyy", 45298.5, "2024-01-07"},
        {"[$-F400]h:mm:ss AM/PM", 45298.5, "12:00:00"},
        {"e/m/d", 45298, "2024/1/7"},
    });
}

TEST(NumberFormatTest, BuiltinIdsRenderAsTheStandardDefinesThem) {
    struct BuiltinCase {
        int id;
        double value;
        const char* expected;
    };
    const std::vector<BuiltinCase> cases = {
        {0, 1234.5, "1234.5"},
        {1, 1234.5, "1235"},
        {2, 1234.5, "1234.50"},
        {3, 1234.5, "1,235"},
        {4, -1234.5, "-1,234.50"},
        {5, -1234.4, "($1,234)"},
        {8, 1234.5, "$1,234.50 "},
        {9, 0.5, "50%"},
        {10, 0.5, "50.00%"},
        {11, 1234.5, "1.23E+03"},
        {12, 0.5, " 1/2"},
        {13, 0.25, "  1/4 "},
        {14, 45298.75, "2024-01-07"},
        {15, 45298, "7-Jan-24"},
        {16, 45298, "7-Jan"},
        {17, 45298, "Jan-24"},
        {18, 0.75, "6:00 PM"},
        {19, 0.75, "6:00:00 PM"},
        {20, 0.75, "18:00"},
        {21, 0.75, "18:00:00"},
        {22, 45298.75, "2024-01-07 18:00:00"},
        {37, -1234, "(1,234)"},
        {38, 1234, "1,234 "},
        {39, -1234.5, "(1,234.50)"},
        {40, -1234.5, "(1,234.50)"},
        {41, 0, " - "},
        {44, 1234.5, " $1,234.50 "},
        {45, 0.0006944444, "01:00"},
        {46, 1.25, "30:00:00"},
        {47, 0.0006944444, "0100.0"},
        {48, 1234.5, "1.2E+3"},
        {49, 1234.5, "1234.5"},
    };
    for (const auto& c : cases) {
        auto code = BuiltinFormats::Code(c.id);
        ASSERT_TRUE(code) << c.id;
        EXPECT_EQ(NumberFormat(*code).Format(c.value, false), c.expected) << "id " << c.id << " \"" << *code << "\"";
    }
    EXPECT_FALSE(BuiltinFormats::Code(23));
    EXPECT_FALSE(BuiltinFormats::Code(164));
}

TEST(NumberFormatTest, IsDateTimeLooksAtTokensNotQuotedText) {
    EXPECT_TRUE(NumberFormat("yyyy-mm-dd").IsDateTime());
    EXPECT_TRUE(NumberFormat("[h]:mm").IsDateTime());
    EXPECT_TRUE(NumberFormat("[$-F800]dddd").IsDateTime());
    EXPECT_FALSE(NumberFormat("0\" days\"").IsDateTime());
    EXPECT_FALSE(NumberFormat("General").IsDateTime());
    EXPECT_FALSE(NumberFormat("0.00E+00").IsDateTime());
    EXPECT_FALSE(NumberFormat("").IsDateTime());
    EXPECT_EQ(NumberFormat("").Format(2.5, false), "2.5");
}
