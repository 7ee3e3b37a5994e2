#include "platform/core/Strings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

using namespace platform;
using Parts = std::vector<std::string>;

TEST(StringsTest, SplitKeepsEmptyPartsAndJoinUndoesIt) {
    EXPECT_EQ(Split("a,,b,", ','), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split("one", ','), (Parts{"one"}));
    EXPECT_EQ(Split("a::b:c::", "::"), (Parts{"a", "b:c", ""}));
    EXPECT_EQ(Split("a:::b", "::"), (Parts{"a", ":b"}));
    EXPECT_EQ(Split("abc", ""), (Parts{"abc"}));
    EXPECT_EQ(Join(Split("a,,b,", ','), ","), "a,,b,");
    EXPECT_EQ(Join(std::vector<std::string_view>{"x", "y", "z"}, ", "), "x, y, z");
    EXPECT_EQ(Join(Parts{}, ","), "");
}

TEST(StringsTest, TrimTestsAndEdits) {
    EXPECT_EQ(Trim(" \t\r\n\v\fword and word \n"), "word and word");
    EXPECT_EQ(Trim("\u3000kept\u3000"), "\u3000kept\u3000"); // ASCII only
    EXPECT_EQ(Trim("   "), "");
    EXPECT_TRUE(StartsWith("Prefab/Cat", "Prefab/"));
    EXPECT_FALSE(StartsWith("Pre", "Prefab"));
    EXPECT_TRUE(EndsWith("photo.png", ".png"));
    EXPECT_FALSE(EndsWith("png", ".png"));
    EXPECT_TRUE(Contains("abc", "bc"));
    EXPECT_TRUE(Contains("abc", ""));
    EXPECT_FALSE(Contains("abc", "cd"));
    EXPECT_EQ(Replace("a-b-c", "-", "+-+"), "a+-+b+-+c");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("{name} and {name}", "{name}", ""), " and ");
    EXPECT_THROW(Replace("abc", "", "x"), ArgumentError);
    EXPECT_EQ(ToLowerAscii("MiXeD \u00C9"), "mixed \u00C9");
    EXPECT_EQ(ToUpperAscii("mixed \u00E9"), "MIXED \u00E9");
}

TEST(StringsTest, ParseIntegersLikeInvariantCSharp) {
    struct Case {
        std::string_view text;
        bool ok;
        int value;
    };
    const std::vector<Case> cases = {
        {"42", true, 42},
        {" \t-17\r\n", true, -17},
        {"+7", true, 7},
        {"-0", true, 0},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"1 2", false, 0},
        {"12a", false, 0},
        {"1.0", false, 0},
        {"1,000", false, 0},
        {"0x10", false, 0},
        {"\u0661", false, 0}, // ARABIC-INDIC DIGIT ONE
    };
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    }
    std::int64_t big = 0;
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(TryParseInt64("9223372036854775807", big));
    EXPECT_EQ(big, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(TryParseInt64("9223372036854775808", big));
}

TEST(StringsTest, ParseFloatingPointLikeInvariantCSharp) {
    struct Case {
        std::string_view text;
        bool ok;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {"1e5", true, 1e5},       {".5", true, 0.5},
        {"5.", true, 5.0},        {" -1.5E-3 ", true, -1.5e-3},
        {"+2.5e+2", true, 250.0}, {"1,234.5", true, 1234.5},
        {"0.1", true, 0.1},       {"-0", true, -0.0},
        {"Infinity", true, inf},  {"-infinity", true, -inf},
        {"1e400", true, inf},     {"-1e400", true, -inf},
        {"1e-400", true, 0.0},    {"1e99999999999999999999", true, inf},
        {"", false, 0},           {".", false, 0},
        {"e5", false, 0},         {"1e", false, 0},
        {"1e+", false, 0},        {"--1", false, 0},
        {"1.2.3", false, 0},      {",5", false, 0},
        {"1.5,0", false, 0},      {"1.5f", false, 0},
        {"0x1p3", false, 0},      {"inf", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
        }
    }
    double nan = 0;
    EXPECT_TRUE(TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));

    // Floats round straight from the decimal text, not through a double.
    float single = 0;
    EXPECT_TRUE(TryParseFloat("0.1", single));
    EXPECT_EQ(single, 0.1f);
    EXPECT_TRUE(TryParseFloat("1.00000005960464477539062500001", single));
    EXPECT_EQ(single, 1.00000011920928955078125f);
    EXPECT_TRUE(TryParseFloat("1e39", single));
    EXPECT_EQ(single, std::numeric_limits<float>::infinity());
}

TEST(StringsTest, ParseThrowsWithTheText) {
    EXPECT_EQ(ParseInt(" 12 "), 12);
    EXPECT_EQ(ParseInt64("-5000000000"), -5000000000);
    EXPECT_EQ(ParseDouble("2.5"), 2.5);
    EXPECT_EQ(ParseFloat("0.25"), 0.25f);
    struct Bad {
        std::string message;
        std::string expected;
    };
    auto messageOf = [](auto parse) {
        try {
            parse();
        } catch (const ArgumentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::vector<Bad> cases = {
        {messageOf([] { ParseInt("12x"); }), "Cannot parse \"12x\" as a 32-bit integer"},
        {messageOf([] { ParseInt("3000000000"); }), "\"3000000000\" is out of range for a 32-bit integer"},
        {messageOf([] { ParseInt64("1e3"); }), "Cannot parse \"1e3\" as a 64-bit integer"},
        {messageOf([] { ParseDouble("abc"); }), "Cannot parse \"abc\" as a number"},
        {messageOf([] { ParseFloat(""); }), "Cannot parse \"\" as a number"},
    };
    for (const Bad& bad : cases) {
        EXPECT_EQ(bad.message, bad.expected);
    }
}
