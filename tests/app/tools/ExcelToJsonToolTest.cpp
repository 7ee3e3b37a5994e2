// The converter's command line: where its document goes.

#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

class ExcelToJsonToolTest : public testing::Test {
protected:
    fs::path Path(const std::string& name) const { return fs::path(dir_.Path()) / name; }

    // A file that cannot be opened reads as an empty string, so comparing with Expected also
    // catches a missing output.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::string Expected() { return Read(BRAKMOOR_FIXTURES_DIR "/exceltojson/example.json"); }

    // A copy of the example workbook in the test's folder.
    fs::path Workbook() const {
        // Overwriting lets a test call this again and get an untouched workbook.
        fs::copy_file(BRAKMOOR_FIXTURES_DIR "/exceltojson/example.xlsx", Path("book.xlsx"),
                      fs::copy_options::overwrite_existing);
        return Path("book.xlsx");
    }

    // Runs the tool in the test's folder; its standard output goes to stdout.txt.
    int Convert(const std::string& arguments) const {
        // The cd makes the relative names in arguments fall inside the test's folder. The
        // arguments are not quoted, so the shell splits them into words. Both output files are
        // rewritten by each call, so Stdout and Stderr tell of the latest run only.
        const std::string command =
            "cd '" + dir_.Path() + "' && '" EXCELTOJSON_TOOL "' " + arguments + " > stdout.txt 2> stderr.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Stdout() const { return Read(Path("stdout.txt")); }
    std::string Stderr() const { return Read(Path("stderr.txt")); }

private:
    testing_support::TempDir dir_;
};

TEST_F(ExcelToJsonToolTest, ADashIsStandardOutput) {
    Workbook();
    ASSERT_EQ(Convert("book.xlsx -o -"), 0) << Stderr();
    EXPECT_EQ(Stdout(), Expected());
    // The dash must not have been taken for a file name.
    EXPECT_FALSE(fs::exists(Path("-")));
}

TEST_F(ExcelToJsonToolTest, TheWorkbookIsNeverTheOutput) {
    const std::string before = Read(Workbook());
    fs::create_symlink("book.xlsx", Path("alias.json"));
    // The three names lead to one file by its plain name, by another spelling and through a link,
    // so comparing the names as text would miss two of them.
    for (const char* output : {"book.xlsx", "./book.xlsx", "alias.json"}) {
        EXPECT_NE(Convert(std::string("book.xlsx -o ") + output), 0) << output;
        EXPECT_NE(Stderr().find("is the workbook being converted"), std::string::npos) << Stderr();
        EXPECT_EQ(Read(Path("book.xlsx")), before) << output;
    }
    EXPECT_TRUE(fs::is_symlink(Path("alias.json")));
}

TEST_F(ExcelToJsonToolTest, ALinkIsFollowedAndADeviceWrittenInPlace) {
    Workbook();
    fs::create_directories(Path("out"));
    // The link points to a file that does not exist yet, so the tool has to create the target
    // through it and leave the link in place.
    fs::create_symlink("out/data.json", Path("data.json"));
    ASSERT_EQ(Convert("book.xlsx -o data.json"), 0) << Stderr();
    EXPECT_TRUE(fs::is_symlink(Path("data.json")));
    EXPECT_EQ(Read(Path("out/data.json")), Expected());

    // Nodes made here with the numbers of the null and the full device.
    if (::mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(Path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        // The link checks above have already run by now; a failure there still counts.
        GTEST_SKIP() << "device nodes cannot be made here (needs root)";
    }
    EXPECT_EQ(Convert("book.xlsx -o null"), 0) << Stderr();
    // Still a character device, so the output was written into the node and no regular file was
    // put in its place.
    EXPECT_TRUE(fs::is_character_file(Path("null")));
    EXPECT_NE(Convert("book.xlsx -o full"), 0) << "a document that did not fit is a failure";
    EXPECT_NE(Stderr().find("No space left on device"), std::string::npos) << Stderr();
    EXPECT_TRUE(fs::is_character_file(Path("full")));
}

TEST_F(ExcelToJsonToolTest, ExitsTwoForBadUsageOneForAFailedConversionAndZeroOnSuccess) {
    Workbook();
    struct Case {
        std::string arguments;
        int status;
    };
    const Case cases[] = {
        {"", 2},
        {"--bogus book.xlsx", 2},
        {"book.xlsx -o", 2},
        {"book.xlsx extra", 2},
        {"missing.xlsx", 1},
        {"book.xlsx -o out.json", 0},
        {"book.xlsx", 0},
        {"--help", 0},
    };
    // The cases run in order in one folder, and out.json, read after the loop, comes from the case
    // that names it. Each failing case must also say something on standard error.
    for (const Case& c : cases) {
        EXPECT_EQ(Convert(c.arguments), c.status) << c.arguments << "\n" << Stderr();
        if (c.status != 0) {
            EXPECT_FALSE(Stderr().empty()) << c.arguments;
        }
    }
    EXPECT_EQ(Read(Path("out.json")), Expected());
}

TEST_F(ExcelToJsonToolTest, HelpSaysWhatTheExitStatusMeans) {
    // Asking for help is a success, and its text is looked for on standard output, not among the
    // errors.
    EXPECT_EQ(Convert("--help"), 0);
    EXPECT_NE(Stdout().find("Exit status: 0 when the document was written, 1 when the conversion failed"),
              std::string::npos)
        << Stdout();
    EXPECT_NE(Stdout().find("2 for bad usage"), std::string::npos) << Stdout();
}

} // namespace
