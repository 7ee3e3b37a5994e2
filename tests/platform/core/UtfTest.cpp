#include "platform/core/Utf.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

using namespace platform;

namespace {

// "a", GRINNING FACE (outside the BMP: two UTF-16 units), "b", CJK "字".
const std::string kMixed = "a\U0001F600b\u5B57";

} // namespace

TEST(UtfTest, ConversionsRoundTrip) {
    EXPECT_EQ(Utf8ToUtf16(kMixed), u"a\U0001F600b\u5B57");
    EXPECT_EQ(Utf8ToUtf32(kMixed), U"a\U0001F600b\u5B57");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(kMixed)), kMixed);
    EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32(kMixed)), kMixed);
    EXPECT_EQ(Utf8ToUtf16(kMixed).size(), Utf16Length(kMixed));
}

TEST(UtfTest, InvalidInputBecomesReplacementCharacters) {
    struct Case {
        std::string input;
        std::string repaired;
    };
    const std::vector<Case> cases = {
        {"a\x80"
         "b",
         "a\uFFFD"
         "b"},                    // stray continuation byte
        {"a\xE2\x82", "a\uFFFD"}, // truncated at the end
        {"\xE2\x82"
         "z",
         "\uFFFD"
         "z"},                          // truncated before an ASCII byte
        {"\xC0\xAF", "\uFFFD"},         // overlong '/'
        {"\xED\xA0\x80", "\uFFFD"},     // an encoded surrogate
        {"\xF4\x90\x80\x80", "\uFFFD"}, // above U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(IsValidUtf8(c.input));
        EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32(c.input)), c.repaired);
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.input)), c.repaired);
        EXPECT_EQ(CodePointCount(c.input), CodePointCount(c.repaired));
        EXPECT_EQ(TrimUnicode(" " + c.input + " "), c.repaired);
    }
    EXPECT_TRUE(IsValidUtf8(kMixed));
    // A lone surrogate or a value that is no code point cannot be written as UTF-8 either.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(u"x") + char16_t(0xD83D) + u"y" + char16_t(0xDE00)), "x\uFFFDy\uFFFD");
    EXPECT_EQ(Utf32ToUtf8(std::u32string{U'a', char32_t(0x110000), char32_t(0xDC00)}), "a\uFFFD\uFFFD");
}

TEST(UtfTest, LengthsCountUtf16UnitsAndCodePoints) {
    EXPECT_EQ(Utf16Length(kMixed), 5u);
    EXPECT_EQ(CodePointCount(kMixed), 4u);
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(CodePointAt(kMixed, 1), U'\U0001F600');
    EXPECT_EQ(CodePointAt(kMixed, 3), U'\u5B57');
    EXPECT_THROW(CodePointAt(kMixed, 4), ArgumentError);
}

TEST(UtfTest, SubstringUtf16NeverSplitsASurrogatePair) {
    // Units: a=0, emoji=1..2, b=3, 字=4.
    struct Case {
        std::size_t start, length;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, 1, "a"},
        {0, 2, "a"}, // the end falls inside the pair
        {0, 3, "a\U0001F600"},
        {1, 2, "\U0001F600"},
        {2, 2, "b"}, // the start falls inside the pair
        {2, 1, ""},
        {3, 2, "b\u5B57"},
        {5, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SubstringUtf16(kMixed, c.start, c.length), c.expected) << c.start << "+" << c.length;
    }
    EXPECT_EQ(SubstringUtf16(kMixed, 3), "b\u5B57");
    EXPECT_THROW(SubstringUtf16(kMixed, 6), ArgumentError);
    EXPECT_THROW(SubstringUtf16(kMixed, 4, 2), ArgumentError);
}

TEST(UtfTest, SubstringCodePoints) {
    EXPECT_EQ(SubstringCodePoints(kMixed, 1, 2), "\U0001F600b");
    EXPECT_EQ(SubstringCodePoints(kMixed, 2), "b\u5B57");
    EXPECT_EQ(SubstringCodePoints(kMixed, 4), "");
    EXPECT_THROW(SubstringCodePoints(kMixed, 3, 2), ArgumentError);
}

TEST(UtfTest, WhiteSpaceMatchesDotNet) {
    for (char32_t c : {U' ', U'\t', U'\n', U'\v', U'\f', U'\r', U'\u0085', U'\u00A0', U'\u1680', U'\u2000', U'\u200A',
                       U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
        EXPECT_TRUE(IsWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
    }
    for (char32_t c : {U'a', U'\0', U'\u001F', U'\u200B', U'\u180E', U'\u2060', U'\uFEFF', U'\u3001'}) {
        EXPECT_FALSE(IsWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(UtfTest, TrimUnicodeRemovesEveryWhiteSpaceFromBothEnds) {
    EXPECT_EQ(TrimUnicode("\u3000\u00A0 \t name \u2003\u3000"), "name");
    EXPECT_EQ(TrimUnicode("\u3000a \u3000b\u3000"), "a \u3000b");
    EXPECT_EQ(TrimUnicode("\u200Bzero width\u200B"), "\u200Bzero width\u200B");
    EXPECT_EQ(TrimUnicode("\u3000 \u2029"), "");
}
