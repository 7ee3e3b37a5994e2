#include "platform/text/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Regex;
using platform::RegexError;
using platform::RegexOptions;

namespace {

std::vector<std::string> Texts(const std::vector<Regex::Match>& matches) {
    std::vector<std::string> texts;
    for (const auto& match : matches) {
        texts.push_back(match.Group());
    }
    return texts;
}

} // namespace

TEST(RegexTest, NamedGroupsGivePositionsAndParticipation) {
    Regex regex("(?<key>[a-z]+)=(?<value>\\d+)?(?<tail>;)?");
    auto match = regex.Search("xx abc=12 yy");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Group(), "abc=12");
    EXPECT_EQ(match->Position(), 3u);
    EXPECT_EQ(match->Length(), 6u);
    EXPECT_EQ(match->Group("key"), "abc");
    EXPECT_EQ(match->Group(1), "abc");
    EXPECT_EQ(match->Position("value"), 7u);
    EXPECT_TRUE(match->Has("value"));
    EXPECT_FALSE(match->Has("tail"));
    EXPECT_EQ(match->Group("tail"), "");
    EXPECT_EQ(match->Position("tail"), Regex::Match::NoPosition);
    EXPECT_EQ(regex.GroupNumber("value"), 2u);
    EXPECT_EQ(regex.CaptureCount(), 3u);

    auto emptyValue = regex.Search("k=");
    ASSERT_TRUE(emptyValue);
    EXPECT_FALSE(emptyValue->Has("value"));

    EXPECT_THROW(match->Group("nope"), platform::ArgumentError);
    EXPECT_THROW(match->Group(9), platform::ArgumentError);
    EXPECT_THROW(regex.GroupNumber("nope"), platform::ArgumentError);
}

TEST(RegexTest, GroupThatMatchedEmptyStillTookPart) {
    Regex regex("a(?<opt>x*)b");
    auto match = regex.Search("ab");
    ASSERT_TRUE(match);
    EXPECT_TRUE(match->Has("opt"));
    EXPECT_EQ(match->Position("opt"), 1u);
    EXPECT_EQ(match->Length("opt"), 0u);
}

TEST(RegexTest, SearchFromAStartOffset) {
    Regex regex("\\d+");
    auto match = regex.Search("12 34 56", 3);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Group(), "34");
    EXPECT_FALSE(regex.Search("12 34", 5));
    EXPECT_THROW(regex.Search("12", 3), platform::ArgumentError);
    // Byte 1 is inside the two-byte "é".
    EXPECT_THROW(regex.Search("é1", 1), RegexError);
}

TEST(RegexTest, UnicodeModeAppliesToClassesAndPositionsAreBytes) {
    // U+3000 and U+00A0 are white space under UCP; \w takes letters of any script.
    Regex space("\\s+");
    auto match = space.Search("a\xE3\x80\x80\xC2\xA0z");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Position(), 1u);
    EXPECT_EQ(match->Length(), 5u);

    Regex word("\\w+");
    EXPECT_EQ(Texts(word.Matches("勇者 lv9")), (std::vector<std::string>{"勇者", "lv9"}));

    Regex dot("^.$");
    EXPECT_TRUE(dot.IsMatch("勇"));
}

TEST(RegexTest, Options) {
    EXPECT_FALSE(Regex("abc").IsMatch("ABC"));
    EXPECT_TRUE(Regex("abc", RegexOptions::IgnoreCase).IsMatch("xABCx"));
    EXPECT_TRUE(Regex("straße", RegexOptions::IgnoreCase).IsMatch("STRAßE"));

    EXPECT_EQ(Regex("^\\w+$").Matches("one\ntwo").size(), 0u);
    EXPECT_EQ(Texts(Regex("^\\w+$", RegexOptions::Multiline).Matches("one\ntwo")),
              (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Texts(Regex("^x", RegexOptions::Multiline | RegexOptions::IgnoreCase).Matches("X\nx")).size(), 2u);
}

TEST(RegexTest, MatchesWalkEmptyMatchesOneCodePointAtATime) {
    struct Case {
        const char* pattern;
        const char* subject;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a*", "baab", {"", "aa", "", ""}},
        {"a*", "ab", {"a", "", ""}},
        {"", "勇者", {"", "", ""}},
        {"x*", "", {""}},
        {"\\d+", "a1bb22ccc333", {"1", "22", "333"}},
        {"(?=b)", "abab", {"", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Texts(Regex(c.pattern).Matches(c.subject)), c.expected) << c.pattern << " on " << c.subject;
    }

    auto positions = Regex("").Matches("勇者");
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[1].Position(), 3u);
    EXPECT_EQ(positions[2].Position(), 6u);
}

TEST(RegexTest, SplitKeepsCapturedDelimitersThatTookPart) {
    struct Case {
        const char* pattern;
        const char* subject;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {",", "a,b,,c", {"a", "b", "", "c"}},
        {"(,)", "a,b", {"a", ",", "b"}},
        {"(-)|(\\+)", "1-2+3", {"1", "-", "2", "+", "3"}},
        {",", "abc", {"abc"}},
        {"", "abc", {"", "a", "b", "c", ""}},
        {"\\.", "data.groups.", {"data", "groups", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Regex(c.pattern).Split(c.subject), c.expected) << c.pattern << " on " << c.subject;
    }
}

TEST(RegexTest, ReplaceSubstitutions) {
    struct Case {
        const char* pattern;
        const char* subject;
        const char* replacement;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"(\\w+)@(\\w+)", "bob@home", "$2 at $1", "home at bob"},
        {"(?<user>\\w+)@(?<host>\\w+)", "bob@home", "${host}/${user}", "home/bob"},
        {"\\d+", "a1b22", "<$&>", "a<1>b<22>"},
        {"\\d+", "cost 5", "$$$0", "cost $5"},
        {"(a)", "a", "$1x${1}y", "axay"},
        {"(a)", "a", "$2 ${nope} ${2} $ $x", "$2 ${nope} ${2} $ $x"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "abcdefghij", "$10-$1", "j-a"},
        {"(a)", "a", "$10", "a0"},
        {"(?<g>x)?y", "y", "[${g}]", "[]"},
        {"", "ab", "-", "-a-b-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Regex(c.pattern).Replace(c.subject, c.replacement), c.expected) << c.pattern;
    }

    Regex digits("\\d+");
    std::string doubled = digits.Replace(
        "3 apples, 12 pears", [](const Regex::Match& m) { return std::to_string(std::stoi(m.Group()) * 2); });
    EXPECT_EQ(doubled, "6 apples, 24 pears");
}

TEST(RegexTest, BadPatternReportsMessageAndOffset) {
    try {
        Regex("ab(?<name>c"); // NOLINT(bugprone-unused-raii): the constructor is what throws
        FAIL() << "no error";
    } catch (const RegexError& error) {
        EXPECT_EQ(error.Offset(), 11u);
        std::string message = error.what();
        EXPECT_NE(message.find("missing closing parenthesis"), std::string::npos) << message;
        EXPECT_NE(message.find("ab(?<name>c"), std::string::npos) << message;
    }
    EXPECT_THROW(Regex("[z-a]"), platform::ArgumentError);
}

TEST(RegexTest, InvalidUtf8SubjectIsAnError) {
    Regex regex("a");
    try {
        regex.Search("ok\xFF");
        FAIL() << "no error";
    } catch (const RegexError& error) {
        EXPECT_EQ(error.Offset(), 2u);
    }
}

TEST(RegexTest, CatastrophicBacktrackingHitsTheMatchLimit) {
    Regex regex("(a+)+$");
    std::string subject(40, 'a');
    subject += '!';
    EXPECT_THROW(regex.IsMatch(subject), RegexError);
    // The same pattern on a harmless subject still works.
    EXPECT_TRUE(regex.IsMatch("aaa"));
}

TEST(RegexTest, MatchesOutliveTheirSubjectAndRegex) {
    std::vector<Regex::Match> matches;
    {
        std::string subject = "k1 k2";
        Regex regex("k(?<n>\\d)");
        matches = regex.Matches(subject);
        subject.assign("xxxxx");
    }
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[1].Group("n"), "2");
}
