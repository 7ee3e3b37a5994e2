#include "framework/exceltojson/ExcelToJsonUtils.h"
#include "framework/exceltojson/example/JsonReceiverExample.h"

#include "platform/core/Log.h"

#include "tests/framework/exceltojson/support/BiffWriter.h"
#include "tests/framework/exceltojson/support/ExampleWorkbook.h"
#include "tests/framework/exceltojson/support/FileText.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace ExcelToJsonTest;
using Zentrok::ExcelToJson::ExcelToJsonUtils;

namespace {

std::string Expected() {
    return ReadFile(ExampleWorkbook::FixtureDir() / "example.json");
}

} // namespace

TEST(ExampleWorkbookTest, CommittedFixturesInBothFormatsGiveTheExpectedDocument) {
    EXPECT_EQ(ExcelToJsonUtils::GenerateJsonWith(ExampleWorkbook::FixtureDir() / "example.xlsx") + "\n", Expected());
    EXPECT_EQ(ExcelToJsonUtils::GenerateJsonWith(ExampleWorkbook::FixtureDir() / "example.xls") + "\n", Expected());
}

TEST(ExampleWorkbookTest, TheWritersStillMakeTheCommittedFixtures) {
    TempDir dir;
    XlsxWriter::Write(ExampleWorkbook::Plan(), dir / "example.xlsx");
    BiffWriter::Write(ExampleWorkbook::Plan(), dir / "example.xls");
    EXPECT_EQ(ReadFile(dir / "example.xlsx"), ReadFile(ExampleWorkbook::FixtureDir() / "example.xlsx"));
    EXPECT_EQ(ReadFile(dir / "example.xls"), ReadFile(ExampleWorkbook::FixtureDir() / "example.xls"));
}

TEST(ExampleWorkbookTest, TheDocumentFillsTheExampleRecords) {
    using namespace Zentrok::ExcelToJson::Example;
    auto document = nlohmann::ordered_json::parse(Expected());
    JsonReceiverExample receiver;
    receiver.characters = document.at("characters").get<std::vector<Character>>();
    receiver.skills = document.at("skills").get<std::vector<Skill>>();
    receiver.group = document.at("data").at("groups").get<std::vector<SampleGroup>>();

    ASSERT_EQ(receiver.characters.size(), 3u);
    EXPECT_EQ(receiver.characters[0].name, "Arion");
    EXPECT_EQ(receiver.characters[0].atk, 56);
    EXPECT_EQ(receiver.characters[1].name, "勇者");
    EXPECT_EQ(receiver.characters[1].job, "Mage");
    EXPECT_EQ(receiver.characters[2].like, 0);
    ASSERT_EQ(receiver.skills.size(), 3u);
    EXPECT_EQ(receiver.skills[2].id, "wind");
    ASSERT_EQ(receiver.group.size(), 2u);
    EXPECT_EQ(receiver.group[0].Key(), "Forest");
    EXPECT_EQ(receiver.group[0].Entity().at(0).skill, (std::vector<std::string>{"fire", "ice", "wind"}));
    EXPECT_EQ(receiver.group[1].Key(), "Cave");

    platform::Log::Clear();
    receiver.OnJsonDataReceived("{}");
    EXPECT_TRUE(platform::Log::Contains("Completed:\n{}"));
}

// Regenerates the committed fixtures: exceltojson_tests --gtest_also_run_disabled_tests
// --gtest_filter=ExampleWorkbookTest.DISABLED_WriteFixtures, then review the diff of example.json.
TEST(ExampleWorkbookTest, DISABLED_WriteFixtures) {
    const auto dir = ExampleWorkbook::FixtureDir();
    std::filesystem::create_directories(dir);
    XlsxWriter::Write(ExampleWorkbook::Plan(), dir / "example.xlsx");
    BiffWriter::Write(ExampleWorkbook::Plan(), dir / "example.xls");
    std::string fromXlsx = ExcelToJsonUtils::GenerateJsonWith(dir / "example.xlsx");
    std::string fromXls = ExcelToJsonUtils::GenerateJsonWith(dir / "example.xls");
    ASSERT_EQ(fromXlsx, fromXls);
    WriteFile(dir / "example.json", fromXlsx + "\n");
}
