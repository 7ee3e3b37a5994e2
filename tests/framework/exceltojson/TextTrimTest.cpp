#include "framework/exceltojson/TextTrim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zentrok::ExcelToJson::TextTrim;

TEST(TextTrimTest, TrimsUnicodeWhiteSpaceAtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"   ", ""},
        {" a b ", "a b"},
        {"\t\n\v\f\r x \r\n", "x"},
        {"\xE3\x80\x80勇者\xE3\x80\x80", "勇者"},                   // U+3000 ideographic space
        {"\xC2\xA0Mage\xC2\xA0", "Mage"},                           // U+00A0 no-break space
        {"\xC2\x85x\xE1\x9A\x80", "x"},                             // U+0085, U+1680
        {"\xE2\x80\x80\xE2\x80\x8Ax\xE2\x80\xA8\xE2\x80\xA9", "x"}, // U+2000, U+200A, U+2028, U+2029
        {"\xE2\x80\xAFx\xE2\x81\x9F", "x"},                         // U+202F, U+205F
        {"\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B"}, // U+200B zero width space stays
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},                         // U+FEFF stays
        {"a\xE3\x80\x80"
         "b",
         "a\xE3\x80\x80"
         "b"},
        {" \xFF broken \xE3\x80", "\xFF broken \xE3\x80"}, // broken sequences are not spaces
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextTrim::Trim(c.text), c.expected) << c.text;
    }
}
