// The exceltojson tool as a script sees it: its exit status and its help.
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// A status of -1 means the tool did not end by a normal exit; it matches none of the statuses the
// tests expect.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool through the shell and gathers its two streams from files in `dir`, which the next
// call on the same folder overwrites. The arguments reach the shell as written, so a caller puts
// its own quotes around paths.
ToolRun Tool(const testing_support::TempDir& dir, const std::string& arguments) {
    const std::filesystem::path folder = dir.Path();
    const std::string command = std::string("'") + EXCELTOJSON_TOOL + "' " + arguments + " >'" +
                                (folder / "out.txt").string() + "' 2>'" + (folder / "err.txt").string() + "'";
    int raw = std::system(command.c_str());
    ToolRun run;
    // std::system gives back a wait status, not the exit code: on Linux an exit of 2 arrives as
    // 512, and WEXITSTATUS turns it back into 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(folder / "out.txt");
    run.err = Slurp(folder / "err.txt");
    return run;
}

} // namespace

TEST(ExcelToJsonToolTest, ExitsTwoForBadUsageOneForAFailedConversionAndZeroOnSuccess) {
    testing_support::TempDir dir;
    const std::string workbook = std::string(BRAKMOOR_FIXTURES_DIR) + "/exceltojson/example.xlsx";
    const std::string output = (std::filesystem::path(dir.Path()) / "example.json").string();
    struct Case {
        std::string arguments;
        int status;
    };
    // The first four break the usage. The missing workbook is well-formed usage, so it gets as far
    // as the conversion and gives 1 instead of 2.
    const Case cases[] = {
        {"", 2},
        {"--bogus '" + workbook + "'", 2},
        {"'" + workbook + "' -o", 2},
        {"'" + workbook + "' extra", 2},
        {"'" + (std::filesystem::path(dir.Path()) / "missing.xlsx").string() + "'", 1},
        {"'" + workbook + "' -o '" + output + "'", 0},
        {"'" + workbook + "'", 0},
        {"--help", 0},
    };
    for (const Case& c : cases) {
        ToolRun run = Tool(dir, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.err;
        if (c.status != 0) {
            EXPECT_FALSE(run.err.empty()) << c.arguments;
        }
    }
    // Just one case passes this path with a complete -o, so the file shows that its status 0 came
    // with a written document.
    EXPECT_TRUE(std::filesystem::exists(output));
}

TEST(ExcelToJsonToolTest, HelpSaysWhatTheExitStatusMeans) {
    testing_support::TempDir dir;
    ToolRun run = Tool(dir, "--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Exit status: 0 when the document was written, 1 when the conversion failed"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("2 for bad usage"), std::string::npos) << run.out;
}
