#include "app/Expectation.h"

#include <gtest/gtest.h>

using runner::Expectation;
using Json = Expectation::Json;

namespace {

const Json& Dump() {
    static const Json dump = Json::parse(R"({
        "frame": 30,
        "time": 1.0,
        "scene": "Home",
        "paused": false,
        "nothing": null,
        "names": ["Cat", "Pimo", 3],
        "record": {"money": 200, "level": 4, "title": "Big Temple"},
        "odd/key": {"a~b": 7}
    })");
    return dump;
}

struct Case {
    std::string pointer;
    std::string op;
    std::optional<std::string> value;
    bool holds;
    std::string found; // what a failure reports
};

class ExpectationOpTest : public testing::TestWithParam<Case> {};

TEST_P(ExpectationOpTest, HoldsOrSaysWhatItFound) {
    const Case& c = GetParam();
    auto outcome = Expectation::Parse(c.pointer, c.op, c.value).Check(Dump());
    const std::string label = c.pointer + " " + c.op + " " + c.value.value_or("");
    if (c.holds) {
        EXPECT_FALSE(outcome.has_value()) << label << ": " << outcome.value_or("");
    } else {
        ASSERT_TRUE(outcome.has_value()) << label;
        EXPECT_EQ(*outcome, c.found) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operators, ExpectationOpTest,
    testing::Values(
        // Equality: numbers by value, text bare or quoted, JSON literals and arrays.
        Case{"/frame", "==", "30", true, ""}, Case{"/frame", "==", "30.0", true, ""},
        Case{"/time", "==", "1", true, ""}, Case{"/frame", "==", "31", false, "found 30"},
        Case{"/frame", "==", "\"30\"", false, "found 30"}, Case{"/scene", "==", "Home", true, ""},
        Case{"/scene", "==", "\"Home\"", true, ""}, Case{"/scene", "==", "home", false, "found \"Home\""},
        Case{"/paused", "==", "false", true, ""}, Case{"/paused", "==", "\"false\"", false, "found false"},
        Case{"/nothing", "==", "null", true, ""}, Case{"/names", "==", "[\"Cat\", \"Pimo\", 3]", true, ""},
        Case{"/record/title", "==", "Big Temple", true, ""}, Case{"/frame", "!=", "31", true, ""},
        Case{"/frame", "!=", "30", false, "found 30"}, Case{"/missing", "==", "1", false, "found nothing"},
        // Order: numbers only.
        Case{"/record/money", ">=", "200", true, ""}, Case{"/record/money", ">=", "200.5", false, "found 200"},
        Case{"/record/money", ">", "199.9", true, ""}, Case{"/record/money", ">", "200", false, "found 200"},
        Case{"/record/level", "<", "5", true, ""}, Case{"/record/level", "<", "4", false, "found 4"},
        Case{"/record/level", "<=", "4", true, ""}, Case{"/record/level", "<=", "-4", false, "found 4"},
        Case{"/scene", ">", "0", false, "found \"Home\" (not a number)"},
        Case{"/record/none", ">", "0", false, "found nothing"},
        // Contains: text, array elements, object keys.
        Case{"/record/title", "contains", "Temple", true, ""},
        Case{"/record/title", "contains", "temple", false, "found \"Big Temple\""},
        Case{"/names", "contains", "Pimo", true, ""}, Case{"/names", "contains", "3", true, ""},
        Case{"/names", "contains", "\"3\"", false, "found [\"Cat\",\"Pimo\",3]"},
        Case{"/record", "contains", "money", true, ""},
        Case{"/record", "contains", "gems", false, "found {\"money\":200,\"level\":4,\"title\":\"Big Temple\"}"},
        Case{"/frame", "contains", "3", false, "found 30"},
        // Presence, with escaped pointer tokens and array indexes.
        Case{"/record/money", "exists", std::nullopt, true, ""},
        Case{"/record/gems", "exists", std::nullopt, false, "found nothing"},
        Case{"/record/gems", "missing", std::nullopt, true, ""},
        Case{"/record/money", "missing", std::nullopt, false, "found 200"}, Case{"/odd~1key/a~0b", "==", "7", true, ""},
        Case{"/names/1", "==", "Pimo", true, ""}, Case{"/names/9", "exists", std::nullopt, false, "found nothing"},
        Case{"/names/x", "exists", std::nullopt, false, "found nothing"},
        Case{"/frame/deeper", "missing", std::nullopt, true, ""}, Case{"", "exists", std::nullopt, true, ""}));

TEST(ExpectationTest, ValueIsJsonWhenItParsesElseBareText) {
    EXPECT_EQ(Expectation::ParseValue("12"), Json(12));
    EXPECT_EQ(Expectation::ParseValue("-0.5"), Json(-0.5));
    EXPECT_EQ(Expectation::ParseValue("true"), Json(true));
    EXPECT_EQ(Expectation::ParseValue("null"), Json(nullptr));
    EXPECT_EQ(Expectation::ParseValue("\"a b\""), Json("a b"));
    EXPECT_EQ(Expectation::ParseValue("[1, \"x\"]"), Json::parse("[1, \"x\"]"));
    EXPECT_EQ(Expectation::ParseValue("Home"), Json("Home"));
    EXPECT_EQ(Expectation::ParseValue("1 2"), Json("1 2"));
    EXPECT_EQ(Expectation::ParseValue("[1,"), Json("[1,"));
}

TEST(ExpectationTest, LongFindingsAreCut) {
    Json dump{{"text", std::string(500, 'x')}};
    auto outcome = Expectation::Parse("/text", "==", "y").Check(dump);
    ASSERT_TRUE(outcome);
    EXPECT_LT(outcome->size(), 220u);
    EXPECT_EQ(outcome->substr(outcome->size() - 3), "...");
}

} // namespace
