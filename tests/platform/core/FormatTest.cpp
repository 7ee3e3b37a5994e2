#include "platform/core/Format.h"

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Format;
using platform::FormatError;
using platform::ToString;

namespace {

struct Case {
    std::string actual;
    std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

} // namespace

TEST(FormatTest, CompositeItemsIndicesAlignmentAndEscapes) {
    const char* nothing = nullptr;
    ExpectAll({
        {Format("{0} has {1} gold", "Mira", 12), "Mira has 12 gold"},
        {Format("{1}{0}{1}", 'x', std::string("y")), "yxy"},
        {Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]"},
        {Format("[{0,6:F1}]", -2.25), "[  -2.2]"},
        {Format("[{0 , -4 }]", 7), "[7   ]"},
        {Format("[{0,3}][{1,3}]", "\u00e9", "\U0001F600"), "[  \u00e9][ \U0001F600]"},
        {Format("[{0,2}]", "longer"), "[longer]"},
        {Format("{{{0}}} }}{{", 5), "{5} }{"},
        {Format("{0} {1} {2}", true, false, nothing), "True False "},
        {Format("{0:D5} {1:X}", "text", true), "text True"},
        {Format("{0:}", 1.5), "1.5"},
        {Format("no items"), "no items"},
    });
}

TEST(FormatTest, IntegerStandardFormats) {
    ExpectAll({
        {Format("{0:D2} {1:D2} {2:d4} {3:D2}", 7, -7, 42, 123), "07 -07 0042 123"},
        {Format("{0:X} {0:x4} {1:X}", 255, std::uint64_t{0xABCDEF}), "FF 00ff ABCDEF"},
        // Negative values print their two's complement at their own width.
        {Format("{0:X} {1:X} {2:X} {3:X}", -1, std::int16_t{-1}, std::int8_t{-2}, std::int64_t{-1}),
         "FFFFFFFF FFFF FE FFFFFFFFFFFFFFFF"},
        {Format("{0:N0} {0:N} {1:N1}", 1234567, -1234), "1,234,567 1,234,567.00 -1,234.0"},
        {Format("{0:F2} {1:P0} {2:P1}", 5, 1, -3), "5.00 100 % -300.0 %"},
        {Format("{0:E2} {1:e0}", 12345, 0), "1.23E+004 0e+000"},
        // Integers round ties away from zero; the same value as a double rounds to even.
        {Format("{0:E2} {1:E2}", 12250, 12250.0), "1.23E+004 1.22E+004"},
        {Format("{0:G3} {1:G2} {2:G} {2:R}", 12345, 125, 100), "1.23E+04 1.3E+02 100 100"},
        {Format("{0} {1} {2}", std::numeric_limits<int>::min(), std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::uint64_t>::max()),
         "-2147483648 -9223372036854775808 18446744073709551615"},
        {ToString(std::uint8_t{200}) + ToString(-3, "D3"), "200-003"},
    });
}

TEST(FormatTest, ShortestRoundTripGeneralForm) {
    ExpectAll({
        {ToString(0.5), "0.5"},
        {ToString(1.0), "1"},
        {ToString(100.0), "100"},
        {ToString(-60.0), "-60"},
        {ToString(0.1 + 0.2), "0.30000000000000004"},
        {ToString(0.0001), "0.0001"},
        {ToString(0.00001), "1E-05"},
        {ToString(1e-7), "1E-07"},
        {ToString(1e16), "10000000000000000"},
        {ToString(1e17), "1E+17"},
        {ToString(1e20), "1E+20"},
        {ToString(1.5e300), "1.5E+300"},
        {ToString(DBL_MAX), "1.7976931348623157E+308"},
        {ToString(5e-324), "5E-324"},
        {ToString(-0.0), "-0"},
        {ToString(0.0), "0"},
        {ToString(1e20, "g"), "1e+20"},
        {ToString(0.1, "R"), "0.1"},
        // Floats print their own shortest form, not the double's.
        {ToString(0.1f), "0.1"},
        {ToString(1.0f / 3.0f), "0.33333334"},
        {ToString(16777216.0f), "16777216"},
        {ToString(1e8f), "100000000"},
        {ToString(1e9f), "1E+09"},
        {ToString(FLT_MAX), "3.4028235E+38"},
        {Format("{0} {1}", 2.5f, 0.1f), "2.5 0.1"},
        {ToString(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN"},
        {ToString(std::numeric_limits<double>::infinity()), "Infinity"},
        {ToString(-std::numeric_limits<float>::infinity(), "N0"), "-Infinity"},
    });
}

TEST(FormatTest, FloatingStandardFormatsRoundTheExactBinaryValue) {
    ExpectAll({
        {ToString(2.675, "F2"), "2.67"}, // 2.67499999999999982236431605997495353221893310546875
        {ToString(1.005, "F2"), "1.00"},
        {ToString(0.375, "F2"), "0.38"},
        {ToString(0.125, "F2"), "0.12"}, // an exact tie goes to the even digit
        {ToString(2.5, "F0") + ToString(3.5, "F0") + ToString(-2.5, "F0"), "24-2"},
        {ToString(-0.001, "F2"), "-0.00"},
        {ToString(0.0, "F"), "0.00"},
        {ToString(123.456, "f1"), "123.5"},
        {ToString(1e21, "F0"), "1000000000000000000000"},
        {ToString(0.1f, "F9"), "0.100000001"},
        {ToString(1234.5, "N"), "1,234.50"},
        {ToString(-1234567.891, "N2"), "-1,234,567.89"},
        {ToString(999.995, "N2"), "1,000.00"}, // 999.9950000000000045...
        {ToString(1.15, "N1"), "1.1"},         // 1.149999999999999911...
        {ToString(0.125, "P"), "12.50 %"},
        {ToString(0.12345, "P1"), "12.3 %"},
        {ToString(-0.5, "P0"), "-50 %"},
        {ToString(1234.5678, "E2"), "1.23E+003"},
        {ToString(0.0, "E"), "0.000000E+000"},
        {ToString(1.5e-10, "e3"), "1.500e-010"},
        {ToString(1234.5678, "G6"), "1234.57"},
        {ToString(0.000012345, "G3"), "1.23E-05"},
        {ToString(123456.0, "G3"), "1.23E+05"},
        {ToString(0.125, "G2"), "0.12"},
    });
}

TEST(FormatTest, CustomFormats) {
    ExpectAll({
        {ToString(7, "00") + " " + ToString(-7, "00"), "07 -07"},
        {ToString(1234567, "#,##0") + " " + ToString(0, "#,##0") + "|" + ToString(0, "#") + "|", "1,234,567 0||"},
        {ToString(1234567.89, "#,##0"), "1,234,568"},
        {ToString(1234567, "#,##0,") + " " + ToString(1234567, "0,,.0"), "1,235 1.2"},
        {ToString(12345, "000-000"), "012-345"},
        {ToString(1.0, "0.#") + " " + ToString(1.25, "0.#") + " " + ToString(0.5, "#.##"), "1 1.3 .5"},
        {ToString(1.5, ".00") + " " + ToString(1234.5, "#,##0.00"), "1.50 1,234.50"},
        // Custom formats round a double's 15 significant digits half away from zero, unlike F2.
        {ToString(2.675, "0.00") + " " + ToString(0.125, "0.00") + " " + ToString(1.005, "0.00"), "2.68 0.13 1.01"},
        {ToString(0.1f, "0.000000000"), "0.100000000"},
        {ToString(0.256, "0%") + " " + ToString(0.0256, "0.0\u2030"), "26% 25.6\u2030"},
        {ToString(12345.0, "0.00E+00") + " " + ToString(0.00012, "0.0e0") + " " + ToString(1234.0, "00.0E+0"),
         "1.23E+04 1.2e-4 12.3E+2"},
        {ToString(0.0, "0.0E+00"), "0.0E+00"},
        {ToString(42, "0 'pts'") + ToString(5, " \\#0") + ToString(3, "\"x\"0"), "42 pts #5x3"},
        {ToString(5.5, "+0.0;-0.0;zero") + ToString(-5.5, "+0.0;-0.0;zero") + ToString(0.0, "+0.0;-0.0;zero"),
         "+5.5-5.5zero"},
        {ToString(0.04, "0.0;(0.0);zero") + " " + ToString(-5, "0;(0)") + " " + ToString(-5, "0;"), "zero (5) -5"},
        // A negative double that rounds to zero keeps its sign, an integer never does.
        {ToString(-0.4, "0") + " " + ToString(-4, "0,"), "-0 0"},
    });
}

TEST(FormatTest, MalformedFormatStringsSayWhatAndWhere) {
    struct Bad {
        std::string format;
        std::string fragment;
    };
    const std::vector<Bad> cases = {
        {"Gold: {0", "item at offset 6 is not closed"},
        {"{", "item at offset 0 is not closed"},
        {"x {0:N0", "item at offset 2 is not closed"},
        {"a}b", "'}' at offset 1 closes nothing"},
        {"{a}", "expected an argument index at offset 1"},
        {"{}", "expected an argument index at offset 1"},
        {"{ 0}", "expected an argument index at offset 1"},
        {"{0,}", "expected an alignment number at offset 3"},
        {"{0,-x}", "expected an alignment number at offset 4"},
        {"{0 x}", "unexpected \"x\" at offset 3"},
        {"{0:{}", "'{' inside the format at offset 3"},
        {"{1}", "uses argument 1 but 1 argument(s) were given"},
        {"{0,1000000}", "alignment of the item at offset 0 is too large"},
        {"{0:Q}", "format \"Q\" is not a supported numeric format"},
        {"{0:F1000}", "precision above 999"},
    };
    for (const Bad& bad : cases) {
        try {
            Format(bad.format, 1);
            ADD_FAILURE() << bad.format << " did not throw";
        } catch (const FormatError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Format string \"" + bad.format + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(bad.fragment), std::string::npos) << message;
        }
    }
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(ToString(1.5f, "X"), platform::ArgumentError);
}
