/*
 * Runs atomic file writes against real files, links, pipes and device nodes, checking both the
 * content and what is left beside it. Content is passed as one string or produced piece by piece
 * through a sink. Calls without options act as a save, while Output() gives the settings for
 * writing to wherever a path leads, special files included. Listing the folder afterwards exposes
 * a leftover temporary file as an extra name. The last test uses child processes to make two
 * writers compete while the parent reads.
 */
#include "platform/store/AtomicFile.h"

#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::AtomicSink;
using platform::AtomicWriteOptions;
using platform::WriteFileAtomically;
namespace fs = std::filesystem;

namespace {

// Every node here is made inside the test's own folder; nothing points at a system path.
class AtomicFileTest : public testing::Test {
protected:
    fs::path Path(const std::string& name) const { return fs::path(dir_.Path()) / name; }

    // A file that cannot be opened reads as empty text, not as an error, so in the two-process
    // test a moment without the file would count as an empty read too. On a pipe this blocks until
    // the writer has closed its end.
    std::string Read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Folders are not created, so a target's folder must exist already; pipes and devices are
    // written directly instead of being replaced.
    static AtomicWriteOptions Output() {
        AtomicWriteOptions options;
        options.createFolders = false;
        options.specialFilesInPlace = true;
        return options;
    }

    // A device node with the numbers of the null (1, 3) or full (1, 7) device, in the test's folder.
    fs::path Device(const std::string& name, unsigned minor) const {
        fs::path node = Path(name);
        // Making a device node usually needs root. Failure gives an empty path, which the caller
        // turns into a skipped test.
        if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) {
            return {};
        }
        return node;
    }

    // Sorted because directory iteration has no defined order. Subfolders are not entered: a
    // folder shows up as one name, whatever it holds.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // GoogleTest builds a new fixture object for each test, so no test sees another's files.
    testing_support::TempDir dir_;
};

TEST_F(AtomicFileTest, AFileWrittenInPiecesAppearsWholeOrNotAtAll) {
    const fs::path file = Path("doc.json");
    WriteFileAtomically(file, "old");
    // Four sink calls form one document: {, "a": , 1 and } join into {"a": 1}, which must replace
    // "old" completely.
    const auto pieces = [](const AtomicSink& sink) {
        for (const char* piece : {"{", "\"a\": ", "1", "}"}) {
            sink(piece);
        }
    };
    WriteFileAtomically(file, std::function<void(const AtomicSink&)>(pieces));
    EXPECT_EQ(Read(file), "{\"a\": 1}");
    // A producer that fails half-way leaves the previous file and no temporary behind.
    const auto broken = [](const AtomicSink& sink) {
        sink("{\"half");
        // Thrown after one piece has been handed over, so a partly written result has to be
        // discarded and the producer's exception has to reach the caller.
        throw std::runtime_error("the source went away");
    };
    EXPECT_THROW(WriteFileAtomically(file, std::function<void(const AtomicSink&)>(broken)), std::runtime_error);
    EXPECT_EQ(Read(file), "{\"a\": 1}");
    EXPECT_EQ(Names(), std::vector<std::string>{"doc.json"});
}

TEST_F(AtomicFileTest, ALinkIsFollowedAndItsTargetReplacedInItsOwnFolder) {
    fs::create_directories(Path("real"));
    std::ofstream(Path("real/out.json")) << "old";
    // A relative link target is resolved from the folder holding the link, not from the working
    // directory. The chain therefore goes chain.json, relative.json, real/out.json.
    fs::create_symlink("real/out.json", Path("relative.json"));
    fs::create_symlink(Path("relative.json"), Path("chain.json"));
    // The target file does not exist but its folder does, so the write can create it without
    // making folders.
    fs::create_symlink("real/new.json", Path("dangling.json"));

    WriteFileAtomically(Path("chain.json"), "through two links", Output());
    WriteFileAtomically(Path("dangling.json"), "made at the target", Output());

    // Renaming a finished file onto the link's own path would turn the link into a regular file;
    // these three checks rule that out.
    EXPECT_TRUE(fs::is_symlink(Path("chain.json")));
    EXPECT_TRUE(fs::is_symlink(Path("relative.json")));
    EXPECT_TRUE(fs::is_symlink(Path("dangling.json")));
    EXPECT_EQ(Read(Path("real/out.json")), "through two links");
    EXPECT_EQ(Read(Path("real/new.json")), "made at the target");
    EXPECT_EQ(Names(), (std::vector<std::string>{"chain.json", "dangling.json", "real", "relative.json"}));
}

TEST_F(AtomicFileTest, AFifoIsWrittenInPlace) {
    const fs::path fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string received;
    // Opening a pipe blocks until the other end is opened too, so reading and writing need
    // separate threads.
    std::thread reader([&] { received = Read(fifo); });
    WriteFileAtomically(fifo, "down the pipe", Output());
    // Joining first means the reader has finished with the string before it is compared.
    reader.join();
    EXPECT_EQ(received, "down the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Names(), std::vector<std::string>{"pipe"}) << "no temporary file";
}

TEST_F(AtomicFileTest, ADeviceIsWrittenInPlaceAndItsErrorsReported) {
    const fs::path null = Device("null", 3);
    const fs::path full = Device("full", 7);
    if (null.empty() || full.empty()) {
        GTEST_SKIP() << "device nodes cannot be made here (needs root)";
    }
    WriteFileAtomically(null, "gone", Output());
    EXPECT_TRUE(fs::is_character_file(null));
    try {
        WriteFileAtomically(full, "no room", Output());
        // Records the failure and carries on, so the checks on the nodes below still run.
        ADD_FAILURE() << "a write to a full device reported success";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_space_on_device);
    }
    // The failed write must neither remove the node nor put a regular file in its place.
    EXPECT_TRUE(fs::is_character_file(full));

    // A save never writes a device: refused, and the node stays.
    EXPECT_THROW(WriteFileAtomically(null, "save"), std::system_error);
    EXPECT_TRUE(fs::is_character_file(null));
    EXPECT_EQ(Names(), (std::vector<std::string>{"full", "null"}));
}

TEST_F(AtomicFileTest, AFolderIsAnErrorNamingIt) {
    fs::create_directories(Path("shots"));
    fs::create_symlink("shots", Path("link"));
    for (const char* name : {"shots", "link"}) {
        try {
            WriteFileAtomically(Path(name), "x", Output());
            ADD_FAILURE() << name << " was written";
        } catch (const std::system_error& error) {
            // Both names must report the folder itself: writing through "link" has to give the
            // path of "shots", not that of the link.
            EXPECT_NE(std::string(error.what()).find(Path("shots").string() + "' is a folder"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_TRUE(fs::is_symlink(Path("link")));
    EXPECT_TRUE(fs::is_empty(Path("shots")));
}

TEST_F(AtomicFileTest, TemporaryNamesAreFreshForEveryWrite) {
    // Whatever sits at a predictable temporary name cannot get in the way.
    fs::create_directories(Path("save.sav.tmp"));
    WriteFileAtomically(Path("save.sav"), "whole");
    EXPECT_EQ(Read(Path("save.sav")), "whole");
    // The folder that held the name beforehand is still there, and nothing else was added.
    EXPECT_EQ(Names(), (std::vector<std::string>{"save.sav", "save.sav.tmp"}));
}

TEST_F(AtomicFileTest, TwoProcessesWritingOneFileNeverFailAndReadersNeverSeeItEmpty) {
    const fs::path file = Path("NewPlayerData.sav");
    // The file exists before the writers start, so an empty read can only come from a gap during
    // replacement.
    WriteFileAtomically(file, "start");
    auto writer = [&](char mark) {
        int failures = 0;
        for (int i = 0; i < 150; ++i) {
            try {
                WriteFileAtomically(file, std::string(4096, mark));
            } catch (const std::system_error&) {
                ++failures;
            }
        }
        // Ends the child at once, without running destructors or exit handlers inherited from the
        // parent or returning to the test runner. The exit code is its only report.
        _exit(failures == 0 ? 0 : 1);
    };
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        // fork returns 0 in the child. The writer never returns, so a child does not go on to fork
        // again.
        if (children[i] == 0) {
            writer(static_cast<char>('a' + i));
        }
    }
    int emptyReads = 0;
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child is running, so the parent keeps reading
        // for as long as that writer lives. Once it has ended, the same call collects it and fills
        // in status.
        while (::waitpid(children[i], &status, WNOHANG) == 0) {
            const std::string text = Read(file);
            emptyReads += text.empty() ? 1 : 0;
        }
        // The exit code has a meaning only if the child ended normally rather than by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "writer " << i << " had failed saves";
    }
    EXPECT_EQ(emptyReads, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"NewPlayerData.sav"}) << "no temporary file left";
}

} // namespace
