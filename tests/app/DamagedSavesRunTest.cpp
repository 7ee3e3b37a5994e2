// A returning player's session on saves a bad night left odd (tests/fixtures/app/damaged-saves, plus a FIFO and
// a link made here): the game starts, keeps the player's record, writes nothing outside the data folder, and
// the next start reads it all cleanly.
#include "platform/host/StateDump.h"
#include "tests/app/HomeRun.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Json = platform::StateDump::Json;

// Reads raw bytes; a file that cannot be opened comes back as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DamagedSavesRunTest, AReturningPlayerKeepsARecordWithOddValuesAndNothingOutsideIsWritten) {
    testing_support::TempDir dir;
    // The run is not given this folder, so it can reach the file in it only through the link made
    // below.
    testing_support::TempDir outside{"brakmoor-outside"};
    const fs::path data = fs::path(dir.Path()) / "data";
    fs::copy(testing_support::Fixture("app/damaged-saves"), data, fs::copy_options::recursive);
    const fs::path saves = data / "Brakmoor";
    const fs::path victim = fs::path(outside.Path()) / "notes.txt";
    std::ofstream(victim) << R"({"CoinBubbleCount": 2})";
    fs::create_symlink(victim, saves / "CoinBubbleCount.sav");
    // Opening a FIFO for reading normally blocks until a writer comes, so a start that read it
    // like a plain save would hang.
    ASSERT_EQ(::mkfifo((saves / "GenBelieverTime.sav").c_str(), 0600), 0);

    const auto run = app_tests::RunHome(
        dir.Path(), {"--script", std::string(BRAKMOOR_SOURCE_DIR) + "/tests/scripts/home-damaged-saves.txt"},
        data.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The bytes EF BF BD are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(run.dump["record"]["playerName"], "A\xEF\xBF\xBDnn");
    EXPECT_LE(run.dump["home"]["believers"].size(), 16u);

    EXPECT_EQ(ReadAll(victim), R"({"CoinBubbleCount": 2})");
    // symlink_status does not follow links, so this holds only once a real file has taken the
    // link's place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saves / "CoinBubbleCount.sav")));
    EXPECT_TRUE(fs::is_fifo(saves / "GenBelieverTime.sav.damaged"));
    EXPECT_FALSE(fs::exists(saves / "NewPlayerData.sav.tmp.Ki11ed"));
    EXPECT_FALSE(fs::exists(saves / "NewPlayerData.sav.damaged"));
    EXPECT_FALSE(fs::exists(saves / "NewPlayerData_Backup.sav.damaged")) << "the backup is kept for its turn";
    const std::string written = ReadAll(saves / "NewPlayerData.sav");
    // The largest signed 32-bit value, checked on disk here and again in the record after the next
    // start.
    EXPECT_EQ(Json::parse(written)["PlayerData"]["money"], 2147483647);
    // A lone surrogate is not valid Unicode text, so its escape may not appear in the written
    // save.
    EXPECT_EQ(written.find("\\ud800"), std::string::npos);

    // The next start finds nothing left to mend.
    testing_support::TempDir again;
    // A fresh run folder over the same data folder, so only the saves carry over.
    const auto next = app_tests::RunHome(again.Path(), {}, data.string());
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.dump["record"]["money"], 2147483647);
    EXPECT_EQ(next.dump["record"]["level"], 5);
    for (const Json& line : next.dump["log"]) {
        const std::string text = line["text"];
        EXPECT_EQ(text.find("out of range"), std::string::npos) << text;
        // The closing quote limits the match to names ending there, so a line naming the .damaged
        // file would pass.
        EXPECT_EQ(text.find("NewPlayerData.sav'"), std::string::npos) << text;
    }
}

} // namespace
