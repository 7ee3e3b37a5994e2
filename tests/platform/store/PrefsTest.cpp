#include "platform/store/Prefs.h"

#include "platform/core/Log.h"
#include "tests/platform/store/TempDataFolder.h"

#include <limits>

using platform::Log;
using platform::OrderedJson;
using platform::Prefs;

namespace {

class PrefsTest : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::Clear();
        echo = Log::EchoLevel();
        Log::SetEchoLevel(platform::LogLevel::None);
    }

    void TearDown() override {
        TempDataFolder::TearDown();
        Log::SetEchoLevel(echo);
        Log::Clear();
    }

    platform::LogLevel echo = platform::LogLevel::Warning;

    OrderedJson File() const { return OrderedJson::parse(ReadText(Prefs::FileName)); }

    // What a new session sees: only the file.
    void Reopen() const {
        platform::Statics::ResetAll();
        platform::SaveStore::SetDataFolder(folder);
    }
};

} // namespace

TEST_F(PrefsTest, ValuesSurviveASession) {
    Prefs::SetInt("volume", 7);
    Prefs::SetInt("lowest", std::numeric_limits<int>::min());
    Prefs::SetFloat("speed", 0.1f);
    Prefs::SetString("name", "Mira ✓");
    EXPECT_EQ(File().dump(), R"({"volume":7,"lowest":-2147483648,"speed":0.1,"name":"Mira ✓"})");

    Reopen();
    EXPECT_EQ(Prefs::GetInt("volume"), 7);
    EXPECT_EQ(Prefs::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("speed"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "Mira ✓");
    EXPECT_TRUE(Prefs::HasKey("speed"));

    // Read once per session: a change behind its back shows only after the reset.
    WriteText(Prefs::FileName, R"({"volume": 9})");
    EXPECT_EQ(Prefs::GetInt("volume"), 7);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("volume"), 9);
    EXPECT_FALSE(Prefs::HasKey("name"));
}

TEST_F(PrefsTest, MissingOrOtherTypedKeysGiveTheDefault) {
    WriteText(Prefs::FileName, R"({"int": 3, "float": 2.5, "whole float": 4.0, "text": "5", "flag": true,
        "list": [1], "huge": 5000000000, "too big": 1e300})");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"missing", -1, -1.0f, "def"},    {"int", 3, -1.0f, "def"},   {"float", -1, 2.5f, "def"},
        {"whole float", -1, 4.0f, "def"}, {"text", -1, -1.0f, "5"},   {"flag", -1, -1.0f, "def"},
        {"list", -1, -1.0f, "def"},       {"huge", -1, -1.0f, "def"}, {"too big", -1, -1.0f, "def"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(Prefs::GetString(c.key, "def"), c.asString);
    }
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_FALSE(Prefs::HasKey("missing"));
    EXPECT_TRUE(Prefs::HasKey("flag"));
}

TEST_F(PrefsTest, ChangingTheTypeOfAKeyReplacesIt) {
    Prefs::SetInt("k", 1);
    Prefs::SetString("k", "one");
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k"), "one");
    EXPECT_EQ(File().dump(), R"({"k":"one"})");
}

TEST_F(PrefsTest, DeletingIsWrittenAtOnce) {
    WriteText(Prefs::FileName, R"({"keep": 1, "drop": 2, "unknown": {"x": [1]}})");
    Prefs::DeleteKey("drop");
    Prefs::DeleteKey("never there");
    // Values of kinds Prefs cannot read are still kept when the file is rewritten.
    EXPECT_EQ(File().dump(), R"({"keep":1,"unknown":{"x":[1]}})");
    Prefs::DeleteAll();
    EXPECT_EQ(File().dump(), "{}");
    EXPECT_FALSE(Prefs::HasKey("keep"));
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideWithAWarning) {
    const char* damaged[] = {"{\"volume\": 3", "", "[1]"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Reopen();
        Log::Clear();
        WriteText(Prefs::FileName, text);

        EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
        EXPECT_TRUE(Log::Contains(platform::LogLevel::Warning, (folder / Prefs::FileName).string()));
        EXPECT_EQ(ReadText(std::string(Prefs::FileName) + ".damaged"), text);
        EXPECT_FALSE(std::filesystem::exists(folder / Prefs::FileName));

        Prefs::SetInt("volume", 4);
        EXPECT_EQ(File().dump(), R"({"volume":4})");
        EXPECT_EQ(Log::Count(platform::LogLevel::Warning), 1u);
    }
}

TEST_F(PrefsTest, AnotherDataFolderIsReadAfresh) {
    Prefs::SetInt("where", 1);
    std::filesystem::create_directories(folder / "other");
    WriteText("other/prefs.json", R"({"where": 2})");
    platform::SaveStore::SetDataFolder(folder / "other");
    EXPECT_EQ(Prefs::GetInt("where"), 2);
    platform::SaveStore::SetDataFolder(folder);
    EXPECT_EQ(Prefs::GetInt("where"), 1);
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    EXPECT_THROW(Prefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN()), platform::ArgumentError);
    EXPECT_THROW(Prefs::SetFloat("f", std::numeric_limits<float>::infinity()), platform::ArgumentError);
    EXPECT_FALSE(Prefs::HasKey("f"));
    Prefs::SetFloat("f", std::numeric_limits<float>::max());
    Reopen();
    EXPECT_EQ(Prefs::GetFloat("f"), std::numeric_limits<float>::max());
}
