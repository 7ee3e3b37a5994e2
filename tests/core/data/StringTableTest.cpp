#include "core/data/StringTable.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "tests/core/data/DataWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

class StringTableTest : public data_tests::DataWorld {};

TEST_F(StringTableTest, TextsFollowTheCurrentLanguage) {
    BootData();
    UseStringTable(R"({"stringTable": [
        {"key": 1002, "strings": ["新目標", "新目标", "New targets"]},
        {"key": 7, "strings": ["你叫{0}", "你叫{0}"]}]})");
    CreateStringTable();
    EXPECT_EQ(StringTable::Instance().gameObject().name, "StringTable");
    const char* expected[] = {"新目標", "新目标", "New targets"};
    for (int language = 0; language < 3; ++language) {
        Zentrok::Engine::ChangeLanguage(language);
        EXPECT_EQ(StringTable::GetString(1002), expected[language]);
    }
    EXPECT_TRUE(StringTable::HasString(7));
    EXPECT_FALSE(StringTable::HasString(8));
    try {
        (void)StringTable::GetString(7);
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()), "string 7 has 2 texts and none for language 2");
    }
    try {
        (void)StringTable::GetString(8);
        FAIL() << "no error";
    } catch (const KeyNotFoundError& error) {
        EXPECT_EQ(std::string(error.what()), "StringTable: no text has the key 8");
    }
}

TEST_F(StringTableTest, ARepeatedKeyFailsTheLoad) {
    BootData();
    UseStringTable(R"({"stringTable": [
        {"key": 1001, "strings": ["a", "b", "c"]},
        {"key": 1001, "strings": ["d", "e", "f"]}]})");
    CreateStringTable();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "the key 1001 appears twice"));
    EXPECT_THROW(StringTable::GetString(1001), KeyNotFoundError);
}

TEST_F(StringTableTest, AMalformedDocumentNamesTheAsset) {
    for (const char* document : {"{\"stringTable\": [", R"({"stringTable": [{"key": "x"}]})"}) {
        SCOPED_TRACE(document);
        BootData();
        UseStringTable(document);
        CreateStringTable();
        EXPECT_TRUE(Log::Contains(LogLevel::Error, "string table 'stringTable'"));
    }
}

} // namespace
