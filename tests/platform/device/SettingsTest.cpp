#include "platform/device/Settings.h"
#include "platform/core/Errors.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/media/StandInWorld.h"

#include <fstream>

using namespace platform;

namespace {

class SettingsTest : public testing_support::StandInWorld {};

TEST_F(SettingsTest, TypedGettersByPointerOrDottedKey) {
    EXPECT_EQ(Settings::GetString("application.version"), "1.4.2");
    EXPECT_EQ(Settings::GetString("/application/version"), "1.4.2");
    EXPECT_EQ(Settings::GetInt("numbers.count"), 3);
    EXPECT_EQ(Settings::GetInt("/numbers/list/1"), 20);
    EXPECT_EQ(Settings::GetInt("numbers.list.0"), 10);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("numbers.ratio"), 0.5);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("numbers.count"), 3.0);
    EXPECT_TRUE(Settings::GetBool("flags.on"));
    EXPECT_TRUE(Settings::Has("ads.placements.rewarded"));
}

TEST_F(SettingsTest, AbsentValuesGiveTheDefault) {
    EXPECT_EQ(Settings::GetString("application.missing", "x"), "x");
    EXPECT_EQ(Settings::GetInt("numbers.list.5", 9), 9);
    EXPECT_EQ(Settings::GetInt("numbers.list.first", 9), 9);
    EXPECT_EQ(Settings::GetInt("numbers.count.deeper", 4), 4);
    EXPECT_FALSE(Settings::GetBool("/flags/off"));
    EXPECT_EQ(Settings::Find("nothing.here"), nullptr);
}

TEST_F(SettingsTest, WrongTypesNameTheFileAndKey) {
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {[] { Settings::GetString("numbers.count"); }, "\"numbers.count\" must be text"},
        {[] { Settings::GetInt("numbers.ratio"); }, "\"numbers.ratio\" must be a whole number"},
        {[] { Settings::GetInt("numbers.name"); }, "\"numbers.name\" must be a whole number"},
        {[] { Settings::GetBool("numbers.count"); }, "\"numbers.count\" must be true or false"},
        {[] { Settings::GetDouble("flags.on"); }, "\"flags.on\" must be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.read();
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Settings::GetInt("a..b"), ArgumentError);
}

TEST_F(SettingsTest, MalformedFileIsADataErrorNamingIt) {
    const char* bad[] = {"{\"ads\": ", "[1, 2]"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        testing_support::TempDir assets;
        std::ofstream(assets.Path() + "/settings.json") << text;
        BootIn(assets.Path());
        try {
            Settings::GetString("ads.appKey");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(assets.Path() + "/settings.json"), std::string::npos) << e.what();
        }
        host().Teardown();
    }
}

TEST_F(SettingsTest, MissingFileReadsAsEmpty) {
    testing_support::TempDir assets;
    BootIn(assets.Path());
    EXPECT_EQ(Settings::GetString("ads.appKey", "none"), "none");
}

TEST_F(SettingsTest, SetValuesLastForTheWorldOverTheFile) {
    Settings::Set("numbers.count", 8);
    Settings::Set("/fresh/value", "new");
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("numbers.count"), 8);
    EXPECT_EQ(Settings::GetString("fresh.value"), "new");
    EXPECT_EQ(Settings::GetInt("numbers.list.0"), 10);
    host().Teardown();
    BootIn(testing_support::Fixture("platform/assets"));
    EXPECT_EQ(Settings::GetInt("numbers.count"), 3);
}

} // namespace
