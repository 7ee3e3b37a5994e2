// What stands in a save's place that is no save: a FIFO, a socket, a link out of the folder, text the parser
// refuses, temporaries a killed run left. None may hang, crash, lose the record or write outside the folder.
#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Prefs.h"
#include "platform/store/SaveStore.h"
#include "tests/platform/store/TempDataFolder.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::Log;
using platform::LogLevel;
using platform::OrderedJson;
using platform::Prefs;
using platform::SaveStore;

namespace fs = std::filesystem;

namespace {

const std::string SaveFile = "Brakmoor/Player.sav";

class SaveStoreHostileFilesTest : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Log::Clear();
        echo = Log::EchoLevel();
        Log::SetEchoLevel(LogLevel::None);
        fs::create_directories(folder / "Brakmoor");
    }

    void TearDown() override {
        TempDataFolder::TearDown();
        Log::SetEchoLevel(echo);
        Log::Clear();
    }

    LogLevel echo = LogLevel::Warning;
};

// Makes a socket file at `path`; false where the path is too long for one.
bool MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path) {
        return false;
    }
    path.string().copy(address.sun_path, path.string().size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return made;
}

struct SpecialCase {
    const char* name;
    const char* kind;
    std::function<bool(const fs::path&)> make;
};

} // namespace

// Each is moved aside with a warning and read as missing, then the save writes a regular file in its place.
TEST_F(SaveStoreHostileFilesTest, WhatIsNoRegularFileIsSetAsideWithoutBlocking) {
    const SpecialCase cases[] = {
        {"fifo", "a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
        {"socket", "a socket", MakeSocket},
        {"link to a fifo outside", "a FIFO",
         [this](const fs::path& p) {
             return ::mkfifo((folder / "outside-fifo").c_str(), 0600) == 0 &&
                    ::symlink((folder / "outside-fifo").c_str(), p.c_str()) == 0;
         }},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        const fs::path file = SaveStore::FullPath(SaveFile);
        fs::remove(file);
        fs::remove(file.string() + ".damaged");
        if (!c.make(file)) {
            ADD_FAILURE() << "cannot make " << c.name;
            continue;
        }
        EXPECT_EQ(SaveStore::Load("money", SaveFile, 7), 7);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, std::string("it is ") + c.kind + ", not a regular file"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".damaged")));
        SaveStore::Save("money", 12, SaveFile);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(SaveStore::Load("money", SaveFile, 0), 12);
    }
    EXPECT_TRUE(fs::is_fifo(folder / "outside-fifo")) << "what a link pointed at is left alone";
}

TEST_F(SaveStoreHostileFilesTest, ExistsSetsAFifoAsideAndKeyExistsNeverBlocks) {
    const fs::path file = SaveStore::FullPath(SaveFile);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(SaveStore::Exists(SaveFile));
    EXPECT_TRUE(fs::is_fifo(file.string() + ".damaged"));
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(SaveStore::KeyExists("money", SaveFile));
}

TEST_F(SaveStoreHostileFilesTest, PreferencesInAFifoAreSetAsideAndStartEmpty) {
    ASSERT_EQ(::mkfifo((folder / Prefs::FileName).c_str(), 0600), 0);
    EXPECT_EQ(Prefs::GetInt("volume", 3), 3);
    Prefs::SetInt("volume", 5);
    EXPECT_TRUE(fs::is_regular_file(folder / Prefs::FileName));
    EXPECT_TRUE(fs::is_fifo(folder / (std::string(Prefs::FileName) + ".damaged")));
}

// A save that is a link to a file outside the data folder: the link is replaced, the file out there untouched.
TEST_F(SaveStoreHostileFilesTest, ASaveNeverWritesThroughALink) {
    testing_support::TempDir outside{"brakmoor-outside"};
    const fs::path victim = fs::path(outside.Path()) / "victim.txt";
    std::ofstream(victim) << R"({"money": 3})";
    const fs::path file = SaveStore::FullPath(SaveFile);
    ASSERT_EQ(::symlink(victim.c_str(), file.c_str()), 0);
    EXPECT_EQ(SaveStore::Load("money", SaveFile, 0), 3) << "reading through the link is harmless";
    SaveStore::Save("money", 99, SaveFile);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"money": 3})");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(SaveStore::Load("money", SaveFile, 0), 99);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "the link is replaced by the file"));
}

// The parser refuses a surrogate escape without its other half; the rest of the file is still the player's.
TEST_F(SaveStoreHostileFilesTest, LoneSurrogateEscapesReadAsReplacementCharacters) {
    struct Case {
        const char* stored;
        const char* read;
        bool warned;
    };
    const Case cases[] = {
        {R"("A\ud800B")",
         "A\xEF\xBF\xBD"
         "B",
         true},
        {R"("\udc00")", "\xEF\xBF\xBD", true},
        {R"("\ud800\ud800x")", "\xEF\xBF\xBD\xEF\xBF\xBDx", true},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80", false},
        {R"("\\ud800")", "\\ud800", false},
        {R"("\"\ud800")", "\"\xEF\xBF\xBD", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Log::Clear();
        WriteText(SaveFile, std::string(R"({"level": 4, "name": )") + c.stored + "}");
        EXPECT_EQ(SaveStore::Load("name", SaveFile, std::string()), c.read);
        EXPECT_EQ(SaveStore::Load("level", SaveFile, 0), 4);
        EXPECT_EQ(Log::Contains(LogLevel::Warning, "lone surrogate"), c.warned);
    }
    // Never written: text that is not valid UTF-8 (a lone surrogate encoded) is saved as U+FFFD.
    SaveStore::Save("name",
                    std::string("A\xED\xA0\x80"
                                "B"),
                    SaveFile);
    EXPECT_EQ(ReadText(SaveFile).find("\\ud800"), std::string::npos);
    const std::string name = SaveStore::Load("name", SaveFile, std::string());
    EXPECT_TRUE(name.starts_with("A\xEF\xBF\xBD") && name.ends_with("\xEF\xBF\xBD"
                                                                    "B"))
        << name;
}

TEST_F(SaveStoreHostileFilesTest, StaleTemporariesOfSavesAndPreferencesAreRemoved) {
    const char* stale[] = {"Brakmoor/Player.sav.tmp.Ab12Cd", "Brakmoor/TaskListener/page.sav.tmp.zzzzzz",
                           "prefs.json.tmp.a1b2c3"};
    const char* kept[] = {"Brakmoor/Player.sav", "notes.tmp.abcdef", "Brakmoor/Player.sav.tmp.toolong1",
                          "Brakmoor/Player.sav.tmp.ab-cde", "dump.json.tmp.abcdef"};
    for (const char* name : stale) {
        WriteText(name, "{}");
    }
    for (const char* name : kept) {
        WriteText(name, "{}");
    }
    EXPECT_EQ(SaveStore::RemoveStaleTemporaries(folder, {Prefs::FileName}), 3);
    for (const char* name : stale) {
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    }
    for (const char* name : kept) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    }
}

// A save folder shared through a link is walked too; a link loop ends.
TEST_F(SaveStoreHostileFilesTest, StaleTemporariesAreFoundThroughALinkedSaveFolder) {
    testing_support::TempDir shared{"brakmoor-shared"};
    fs::remove_all(folder / "Brakmoor");
    fs::create_symlink(shared.Path(), folder / "Brakmoor");
    fs::create_symlink(shared.Path(), fs::path(shared.Path()) / "loop");
    std::ofstream(fs::path(shared.Path()) / "Player.sav.tmp.Qw3rty") << "{";
    EXPECT_EQ(SaveStore::RemoveStaleTemporaries(folder), 1);
    EXPECT_FALSE(fs::exists(fs::path(shared.Path()) / "Player.sav.tmp.Qw3rty"));
}
