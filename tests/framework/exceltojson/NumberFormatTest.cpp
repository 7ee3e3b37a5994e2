#include "framework/exceltojson/NumberFormat.h"

#include "framework/exceltojson/BuiltinFormats.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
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
        // Scaled past the largest double, in every kind of number section.
        {"0.0%", 1.7e308, "#NUM!"},
        {"# ?/?%", -1.7e308, "#NUM!"},
        {"0.00E+00%", 1.7e308, "#NUM!"},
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

// The closest fraction with the denominator's digits, as a search over every denominator finds it (the
// expected texts are that search's), ties going to the smaller denominator.
TEST(NumberFormatTest, FractionsFindTheClosestFractionWithTheDenominatorsDigits) {
    const std::array<const char*, 5> codes = {"# ?/?", "# ?\?/?\?", "# ?\?\?\?/?\?\?\?", "?/?", "?\?\?\?/?\?\?\?"};
    struct Row {
        double value;
        std::array<const char*, 5> expected;
    };
    const std::vector<Row> rows = {
        {0, {"0    ", "0      ", "0          ", "0/1", "   0/1   "}},
        {0.5, {" 1/2", "  1/2 ", "    1/2   ", "1/2", "   1/2   "}},
        {0.33333333333333331, {" 1/3", "  1/3 ", "    1/3   ", "1/3", "   1/3   "}},
        {0.66666666666666663, {" 2/3", "  2/3 ", "    2/3   ", "2/3", "   2/3   "}},
        {0.10000000000000001, {" 1/9", "  1/10", "    1/10  ", "1/9", "   1/10  "}},
        {0.123456789, {" 1/8", " 10/81", "   10/81  ", "1/8", "  10/81  "}},
        {3.14159265358979, {"3 1/7", "3 14/99", "3   16/113 ", "22/7", " 355/113 "}},
        {2.7182818284590451, {"2 5/7", "2 51/71", "2 6856/9545", "19/7", "25946/9545"}},
        {0.999, {"1    ", "1      ", "  999/1000", "1/1", " 999/1000"}},
        {0.0001, {"0    ", "0      ", "    1/9999", "0/1", "   1/9999"}},
        {0.99999000000000005, {"1    ", "1      ", "1          ", "1/1", "   1/1   "}},
        {1.5, {"1 1/2", "1  1/2 ", "1    1/2   ", "3/2", "   3/2   "}},
        {12.345000000000001, {"12 1/3", "12 10/29", "12   69/200 ", "37/3", "2469/200 "}},
        {-5.125, {"-5 1/8", "-5  1/8 ", "-5    1/8   ", "-41/8", "-  41/8   "}},
        {9.9999999999999995e-08, {"0    ", "0      ", "0          ", "0/1", "   0/1   "}},
        {0.33333333333300003, {" 1/3", "  1/3 ", "    1/3   ", "1/3", "   1/3   "}},
        {100.01000000000001, {"100    ", "100  1/99", "100    1/100 ", "100/1", "10001/100 "}},
        {7.9999900000000004, {"8    ", "8      ", "8          ", "8/1", "   8/1   "}},
        {3141.5926535897929, {"3141 3/5", "3141 16/27", "3141 3598/6071", "15708/5", "19072609/6071"}},
        {1.4142135623730951, {"1 2/5", "1 41/99", "1 3363/8119", "7/5", "8119/5741"}},
        {0.61803398874989501, {" 5/8", " 55/89", " 4181/6765", "5/8", "4181/6765"}},
        {0.14285714285699999, {" 1/7", "  1/7 ", "    1/7   ", "1/7", "   1/7   "}},
        {0.11805555555555555, {" 1/8", " 11/93", "   17/144 ", "1/8", "  17/144 "}},
        {0.0625, {" 1/9", "  1/16", "    1/16  ", "1/9", "   1/16  "}},
        {0.050000000000000003, {"0    ", "  1/20", "    1/20  ", "0/1", "   1/20  "}},
        {0.94999999999999996, {"1    ", " 19/20", "   19/20  ", "1/1", "  19/20  "}},
        {0.45000000000000001, {" 4/9", "  9/20", "    9/20  ", "4/9", "   9/20  "}},
        {0.55000000000000004, {" 5/9", " 11/20", "   11/20  ", "5/9", "  11/20  "}},
        {0.31830988618379069, {" 1/3", "  7/22", "  113/355 ", "1/3", " 113/355 "}},
        {0.70710678118654757, {" 5/7", " 70/99", " 5741/8119", "5/7", "5741/8119"}},
        {1234.5678, {"1234 4/7", "1234 46/81", "1234 2839/5000", "8642/7", "6172839/5000"}},
        {0.001, {"0    ", "0      ", "    1/1000", "0/1", "   1/1000"}},
        {0.00050000000000000001, {"0    ", "0      ", "    1/2000", "0/1", "   1/2000"}},
        {0.99950000000000006, {"1    ", "1      ", " 1999/2000", "1/1", "1999/2000"}},
        {0.49995000000000001, {" 1/2", "  1/2 ", " 4999/9999", "1/2", "4999/9999"}},
        {0.2857142857142857, {" 2/7", "  2/7 ", "    2/7   ", "2/7", "   2/7   "}},
        {3.1415929203539825, {"3 1/7", "3 14/99", "3   16/113 ", "22/7", " 355/113 "}},
        {0.20000000000000001, {" 1/5", "  1/5 ", "    1/5   ", "1/5", "   1/5   "}},
        {0.25, {" 1/4", "  1/4 ", "    1/4   ", "1/4", "   1/4   "}},
        {0.80000000000000004, {" 4/5", "  4/5 ", "    4/5   ", "4/5", "   4/5   "}},
        {99.989999999999995, {"100    ", "99 98/99", "99   99/100 ", "100/1", "9999/100 "}},
        {0.12, {" 1/8", "  3/25", "    3/25  ", "1/8", "   3/25  "}},
        {0.375, {" 3/8", "  3/8 ", "    3/8   ", "3/8", "   3/8   "}},
        {0.99999990000000005, {"1    ", "1      ", "1          ", "1/1", "   1/1   "}},
        {5.0000000000000002e-05, {"0    ", "0      ", "0          ", "0/1", "   0/1   "}},
        {22.733899999999998, {"22 3/4", "22 69/94", "22 5094/6941", "91/4", "157796/6941"}},
        {31.897200000000002, {"31 8/9", "31 61/68", "31 2243/2500", "287/9", "79743/2500"}},
        {97.822299999999998, {"97 5/6", "97 37/45", "97 7987/9713", "587/6", "950148/9713"}},
        {45.558500000000002, {"45 5/9", "45 43/77", "45 1117/2000", "410/9", "91117/2000"}},
        {30.801300000000001, {"30 4/5", "30 77/96", "30 7150/8923", "154/5", "274840/8923"}},
        {26.3871, {"26 3/8", "26 12/31", "26 3859/9969", "211/8", "263053/9969"}},
        {8.6743000000000006, {"8 2/3", "8 29/43", "8 6478/9607", "26/3", "83334/9607"}},
        {41.937199999999997, {"41 8/9", "41 15/16", "41 2343/2500", "377/9", "104843/2500"}},
        {1.591, {"1 3/5", "1 13/22", "1  591/1000", "8/5", "1591/1000"}},
        {52.776499999999999, {"52 7/9", "52 66/85", "52 1553/2000", "475/9", "105553/2000"}},
        {86.880099999999999, {"86 7/8", "86 22/25", "86 7744/8799", "695/8", "764458/8799"}},
        {33.0839, {"33 1/9", "33  8/95", "33  802/9559", "298/9", "316249/9559"}},
        {39.294199999999996, {"39 2/7", "39  5/17", "39 1471/5000", "275/7", "196471/5000"}},
        {67.433000000000007, {"67 3/7", "67 42/97", "67  433/1000", "472/7", "67433/1000"}},
        {67.231700000000004, {"67 2/9", "67 19/82", "67 1934/8347", "605/9", "561183/8347"}},
        {69.403199999999998, {"69 2/5", "69 25/62", "69  252/625 ", "347/5", "43377/625 "}},
        {34.597299999999997, {"34 3/5", "34 43/72", "34 4159/6963", "173/5", "240901/6963"}},
        {92.952799999999996, {"93    ", "92 81/85", "92 1191/1250", "93/1", "116191/1250"}},
        {26.258400000000002, {"26 1/4", "26 23/89", "26  323/1250", "105/4", "32823/1250"}},
        {75.076300000000003, {"75 1/9", "75  7/92", "75  471/6173", "676/9", "463446/6173"}},
        {25.4894, {"25 1/2", "25 23/47", "25 2447/5000", "51/2", "127447/5000"}},
        {85.129499999999993, {"85 1/8", "85 11/85", "85  259/2000", "681/8", "170259/2000"}},
        {17.4053, {"17 2/5", "17 15/37", "17 3533/8717", "87/5", "151722/8717"}},
        {79.076400000000007, {"79 1/9", "79  7/92", "79  191/2500", "712/9", "197691/2500"}},
        {93.762900000000002, {"93 3/4", "93 74/97", "93 6461/8469", "375/4", "794078/8469"}},
    };
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const NumberFormat format(codes[k]);
        for (const Row& row : rows) {
            EXPECT_EQ(format.Format(row.value, false), row.expected[k])
                << "format \"" << codes[k] << "\" value " << row.value;
        }
    }
}

TEST(NumberFormatTest, FractionsAgreeWithTryingEveryDenominator) {
    const NumberFormat format("?\?\?\?/?\?\?\?");
    std::mt19937 random(20240107);
    std::uniform_real_distribution<double> spread(0, 1);
    for (int i = 0; i < 3000; ++i) {
        // Values of every scale, and values just off fractions with small denominators.
        double value = i % 3 == 0   ? spread(random) * 1000
                       : i % 3 == 1 ? spread(random)
                                    : static_cast<double>(random() % 997) / static_cast<double>(1 + random() % 97) +
                                          spread(random) * 1e-9;
        std::int64_t numerator = 0;
        std::int64_t denominator = 1;
        double bestError = 2;
        for (std::int64_t candidate = 1; candidate < 10000; ++candidate) {
            std::int64_t top = std::llround(value * static_cast<double>(candidate));
            double error = std::fabs(value - static_cast<double>(top) / static_cast<double>(candidate));
            if (error < bestError) {
                bestError = error;
                numerator = top;
                denominator = candidate;
            }
        }
        std::string shown = format.Format(value, false);
        shown.erase(0, shown.find_first_not_of(' '));
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown, std::to_string(numerator) + "/" + std::to_string(denominator)) << value;
    }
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

// The codes the number-format fuzzer starts from, and the inputs it once failed on, run here too: the
// sanitizer build of the suite catches any of them going wrong again.
TEST(NumberFormatTest, TheFuzzersCodesFormatTheExtremesInBothDateSystems) {
    const std::filesystem::path folder = std::filesystem::path(BRAKMOOR_FIXTURES_DIR) / "exceltojson/fuzz/numberformat";
    int codes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const NumberFormat format(code);
        for (double value : {0.0, -1.5, 45000.75, 1e15, -1e-10, 1.7976931348623157e308, -1.7976931348623157e308}) {
            EXPECT_NO_THROW((void)format.Format(value, false)) << entry.path();
            EXPECT_NO_THROW((void)format.Format(value, true)) << entry.path();
        }
        ++codes;
    }
    EXPECT_GE(codes, 10);
}
