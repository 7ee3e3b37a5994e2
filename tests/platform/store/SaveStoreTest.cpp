#include "platform/store/SaveStore.h"

#include "tests/platform/store/TempDataFolder.h"

#include <chrono>
#include <csignal>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ArgumentError;
using platform::Clock;
using platform::DateTime;
using platform::OrderedJson;
using platform::SaveFileError;
using platform::SaveStore;

namespace {

struct Pet {
    std::string name;
    int level = 1;
    std::vector<int> toys;
    JSON_FIELDS(name, level, toys)
    bool operator==(const Pet&) const = default;
};

struct Progress {
    long money = 0;
    std::map<std::string, Pet> pets;
    std::optional<std::string> note;
    JSON_FIELDS(money, pets, note)
    bool operator==(const Progress&) const = default;
};

const std::string PlayerFile = "Brakmoor/NewPlayerData.sav";

using SaveStoreTest = TempDataFolder;

} // namespace

TEST_F(SaveStoreTest, SavingOneKeyKeepsTheOthers) {
    Progress progress{250, {{"rex", {"Rex", 3, {1, 2}}}}, "hello"};
    SaveStore::Save("money", 5, PlayerFile);
    SaveStore::Save("progress", progress, PlayerFile);
    SaveStore::Save("money", 7, PlayerFile);
    SaveStore::Save("name", std::string("mira"), PlayerFile);

    EXPECT_EQ(SaveStore::Keys(PlayerFile), (std::vector<std::string>{"money", "progress", "name"}));
    EXPECT_EQ(SaveStore::Load("money", PlayerFile, 0), 7);
    EXPECT_EQ(SaveStore::Load("progress", PlayerFile, Progress{}), progress);
    EXPECT_EQ(SaveStore::Load<std::string>("name", PlayerFile, ""), "mira");
    EXPECT_TRUE(SaveStore::KeyExists("progress", PlayerFile));
    EXPECT_TRUE(SaveStore::Exists(PlayerFile));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Brakmoor" / "NewPlayerData.sav"));
}

TEST_F(SaveStoreTest, FileIsAPrettyObjectWithMembersInDeclarationOrder) {
    SaveStore::Save("pet", Pet{"Rex", 2, {7}}, "pet.sav");
    EXPECT_EQ(ReadText("pet.sav"), "{\n"
                                   "    \"pet\": {\n"
                                   "        \"name\": \"Rex\",\n"
                                   "        \"level\": 2,\n"
                                   "        \"toys\": [\n"
                                   "            7\n"
                                   "        ]\n"
                                   "    }\n"
                                   "}\n");
    // Nothing but the file itself is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"pet.sav"});
}

TEST_F(SaveStoreTest, MissingFileOrKeyGivesTheDefault) {
    Pet fallback{"none", 9, {}};
    EXPECT_FALSE(SaveStore::Exists(PlayerFile));
    EXPECT_FALSE(SaveStore::KeyExists("pet", PlayerFile));
    EXPECT_TRUE(SaveStore::Keys(PlayerFile).empty());
    EXPECT_EQ(SaveStore::Load("pet", PlayerFile, fallback), fallback);
    Pet untouched = fallback;
    EXPECT_FALSE(SaveStore::LoadInto("pet", PlayerFile, untouched));
    EXPECT_EQ(untouched, fallback);

    SaveStore::Save("other", 1, PlayerFile);
    EXPECT_FALSE(SaveStore::KeyExists("pet", PlayerFile));
    EXPECT_EQ(SaveStore::Load("pet", PlayerFile, fallback), fallback);
    EXPECT_FALSE(SaveStore::LoadInto("pet", PlayerFile, untouched));
    EXPECT_EQ(untouched, fallback);
}

TEST_F(SaveStoreTest, LoadingFillsOnlyStoredMembers) {
    WriteText("pet.sav", R"({"pet": {"level": "4"}})");
    // Load starts from the default; LoadInto from the object given.
    EXPECT_EQ(SaveStore::Load("pet", "pet.sav", Pet{"Rex", 1, {3}}), (Pet{"Rex", 4, {3}}));
    Pet pet{"Tom", 2, {5, 6}};
    EXPECT_TRUE(SaveStore::LoadInto("pet", "pet.sav", pet));
    EXPECT_EQ(pet, (Pet{"Tom", 4, {5, 6}}));
}

namespace {
struct DamagedCase {
    const char* name;
    const char* text;
    const char* detail;
};
const DamagedCase DamagedFiles[] = {
    {"empty", "", "the file is empty"},
    {"truncated", "{\n    \"pet\": {\n        \"name\": \"Re", "not valid JSON"},
    {"not json", "pet = Rex\n", "not valid JSON"},
    {"trailing garbage", "{\"pet\": {}} }", "not valid JSON"},
    {"array", "[1, 2, 3]", "the top level is array, not an object"},
    {"string", "\"pet\"", "the top level is string, not an object"},
    {"null", "null", "the top level is null, not an object"},
};
} // namespace

TEST_F(SaveStoreTest, DamagedFileRaisesNamingFileAndKeyAndIsLeftAlone) {
    for (const auto& c : DamagedFiles) {
        SCOPED_TRACE(c.name);
        WriteText(PlayerFile, c.text);
        const std::string fullPath = (folder / PlayerFile).string();
        auto expectError = [&](auto&& call, const std::string& key) {
            try {
                call();
                ADD_FAILURE() << "no SaveFileError";
            } catch (const SaveFileError& e) {
                EXPECT_EQ(e.File(), fullPath);
                EXPECT_EQ(e.Key(), key);
                std::string what = e.what();
                EXPECT_NE(what.find(fullPath), std::string::npos) << what;
                EXPECT_NE(what.find(c.detail), std::string::npos) << what;
                if (!key.empty()) {
                    EXPECT_NE(what.find("key '" + key + "'"), std::string::npos) << what;
                }
            }
        };
        Pet pet{"Tom", 2, {}};
        expectError([&] { SaveStore::Load("pet", PlayerFile, Pet{}); }, "pet");
        expectError([&] { SaveStore::LoadInto("pet", PlayerFile, pet); }, "pet");
        expectError([&] { SaveStore::KeyExists("pet", PlayerFile); }, "pet");
        expectError([&] { SaveStore::Save("pet", Pet{"New", 1, {}}, PlayerFile); }, "pet");
        expectError([&] { SaveStore::DeleteKey("pet", PlayerFile); }, "pet");
        expectError([&] { SaveStore::Keys(PlayerFile); }, "");
        expectError([&] { SaveStore::LoadDocument(PlayerFile); }, "");

        EXPECT_EQ(pet, (Pet{"Tom", 2, {}}));
        EXPECT_EQ(ReadText(PlayerFile), c.text);
        EXPECT_TRUE(SaveStore::Exists(PlayerFile));
    }
}

TEST_F(SaveStoreTest, WrongTypedValueNamesKeyAndMemberAndLeavesTheObject) {
    WriteText(PlayerFile, R"({"progress": {"money": 10, "pets": {"rex": {"name": "Rex", "level": "high"}}}})");
    Progress progress{1, {{"tom", {"Tom", 2, {}}}}, std::nullopt};
    const Progress before = progress;
    try {
        SaveStore::LoadInto("progress", PlayerFile, progress);
        FAIL() << "no SaveFileError";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.Key(), "progress");
        EXPECT_EQ(std::string(e.what()), "save file '" + (folder / PlayerFile).string() + "', key 'progress': " +
                                             R"(member 'pets["rex"].level': expected a number, got string "high")");
    }
    // Nothing half-loaded: money was read before the bad member but must not have been applied.
    EXPECT_EQ(progress, before);
    EXPECT_THROW(SaveStore::Load("progress", PlayerFile, Progress{}), SaveFileError);
}

TEST_F(SaveStoreTest, MoveAsideReplacesAnOlderDamagedCopy) {
    WriteText("a.sav.damaged", "old damage");
    WriteText("a.sav", "{broken");
    EXPECT_TRUE(SaveStore::MoveAside("a.sav", ".damaged"));
    EXPECT_FALSE(SaveStore::Exists("a.sav"));
    EXPECT_EQ(ReadText("a.sav.damaged"), "{broken");
    EXPECT_FALSE(SaveStore::MoveAside("a.sav", ".damaged"));
    EXPECT_THROW(SaveStore::MoveAside("a.sav", "/x"), ArgumentError);
    EXPECT_THROW(SaveStore::MoveAside("a.sav", ""), ArgumentError);

    // With the damaged file out of the way, saving starts a fresh file.
    SaveStore::Save("k", 1, "a.sav");
    EXPECT_EQ(SaveStore::Keys("a.sav"), std::vector<std::string>{"k"});
}

TEST_F(SaveStoreTest, DeleteAndDeleteKey) {
    SaveStore::Save("a", 1, "x.sav");
    SaveStore::Save("b", 2, "x.sav");
    EXPECT_TRUE(SaveStore::DeleteKey("a", "x.sav"));
    EXPECT_FALSE(SaveStore::DeleteKey("a", "x.sav"));
    EXPECT_FALSE(SaveStore::DeleteKey("a", "missing.sav"));
    EXPECT_EQ(SaveStore::Keys("x.sav"), std::vector<std::string>{"b"});
    EXPECT_TRUE(SaveStore::Delete("x.sav"));
    EXPECT_FALSE(SaveStore::Delete("x.sav"));
    EXPECT_FALSE(SaveStore::Exists("x.sav"));
}

TEST_F(SaveStoreTest, PathsMustStayInTheDataFolder) {
    const char* bad[] = {"",           "/etc/passwd", "/tmp/x.sav", "../x.sav", "Brakmoor/../../x.sav",
                         "a/../b.sav", "Brakmoor/",   "."};
    for (const char* path : bad) {
        SCOPED_TRACE(path);
        EXPECT_THROW(SaveStore::Save("k", 1, path), ArgumentError);
        EXPECT_THROW(SaveStore::Load("k", path, 0), ArgumentError);
        EXPECT_THROW(SaveStore::Exists(path), ArgumentError);
        EXPECT_THROW(SaveStore::Delete(path), ArgumentError);
        EXPECT_THROW(SaveStore::FileTime(path), ArgumentError);
        EXPECT_THROW(SaveStore::MoveAside(path, ".damaged"), ArgumentError);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "x.sav"));
    // Dots inside names are fine.
    SaveStore::Save("k", 1, "Brakmoor/..hidden.sav");
    EXPECT_TRUE(SaveStore::Exists("Brakmoor/..hidden.sav"));
}

TEST_F(SaveStoreTest, FileTimeComesFromTheInjectableClock) {
    DateTime first = DateTime::FromCivil(2031, 5, 6, 7, 8, 9.123456);
    Clock::SetManual(first);
    SaveStore::Save("k", 1, PlayerFile);
    EXPECT_EQ(SaveStore::FileTime(PlayerFile), first);

    Clock::Advance(3600.5);
    SaveStore::Save("k", 2, PlayerFile);
    EXPECT_EQ(SaveStore::FileTime(PlayerFile), first.AddSeconds(3600.5));
    EXPECT_THROW(SaveStore::FileTime("missing.sav"), SaveFileError);
}

// A save of what the file already holds replaces nothing (the periodic save of an idle game), yet the file's
// write time still moves on: the game reads it as the time of the last save.
TEST_F(SaveStoreTest, SavingTheSameValueAgainKeepsTheFileAndMovesItsWriteTime) {
    const auto inode = [](const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(SaveStore::FullPath(path).c_str(), &info), 0);
        return info.st_ino;
    };
    const DateTime first = DateTime::FromCivil(2031, 5, 6, 7, 8, 9);
    Clock::SetManual(first);
    SaveStore::Save("k", 1, PlayerFile);
    const auto written = inode(PlayerFile);
    Clock::Advance(15);
    SaveStore::Save("k", 1, PlayerFile);
    EXPECT_EQ(inode(PlayerFile), written);
    EXPECT_EQ(SaveStore::FileTime(PlayerFile), first.AddSeconds(15));
    EXPECT_EQ(SaveStore::Load("k", PlayerFile, 0), 1);
    SaveStore::Save("k", 2, PlayerFile);
    EXPECT_NE(inode(PlayerFile), written);
    EXPECT_EQ(SaveStore::Load("k", PlayerFile, 0), 2);
    EXPECT_TRUE(SaveStore::SyncWrittenFolders());
}

// The store remembers the parse of the text it last read or wrote, to skip parsing a large record again;
// what a load gives must still be what a fresh read of the file gives.
TEST_F(SaveStoreTest, LoadsAnswerAsTheFileOnDiskWould) {
    const auto fresh = [this](const std::string& key) {
        platform::Statics::ResetAll();
        SaveStore::SetDataFolder(folder);
        return SaveStore::LoadDocument(PlayerFile)->at(key);
    };
    SaveStore::Save("pet", Pet{"Rex", 2, {7}}, PlayerFile);
    SaveStore::Save("name", std::string("mira"), PlayerFile);
    EXPECT_EQ(SaveStore::Load<std::string>("name", PlayerFile, ""), "mira");

    // Rewritten behind the store's back, with the same length.
    std::string text = ReadText(PlayerFile);
    text.replace(text.find("mira"), 4, "nora");
    WriteText(PlayerFile, text);
    EXPECT_EQ(SaveStore::Load<std::string>("name", PlayerFile, ""), "nora");
    EXPECT_EQ(SaveStore::Load("pet", PlayerFile, Pet{}), (Pet{"Rex", 2, {7}}));

    // Values the file cannot hold as they are: a NaN is written as null, broken UTF-8 as U+FFFD.
    OrderedJson document = *SaveStore::LoadDocument(PlayerFile);
    document["speed"] = std::numeric_limits<double>::quiet_NaN();
    SaveStore::SaveDocument(PlayerFile, document);
    const OrderedJson speed = SaveStore::LoadDocument(PlayerFile)->at("speed");
    EXPECT_TRUE(speed.is_null());
    EXPECT_EQ(speed, fresh("speed"));
    SaveStore::Save("name", std::string("A\xED\xA0\x80"), PlayerFile);
    const OrderedJson name = SaveStore::LoadDocument(PlayerFile)->at("name");
    EXPECT_EQ(name, "A\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(name, fresh("name"));

    // A document handed back for a change, then refused (the file turned bad), is not served later.
    WriteText(PlayerFile, "{ broken");
    EXPECT_THROW(SaveStore::Save("money", 1, PlayerFile), SaveFileError);
    EXPECT_THROW(SaveStore::Load("money", PlayerFile, 0), SaveFileError);
}

TEST_F(SaveStoreTest, IoFailuresRaiseWithTheSystemError) {
    WriteText("blocker", "a file where a folder should be");
    try {
        SaveStore::Save("k", 1, "blocker/x.sav");
        FAIL() << "no SaveFileError";
    } catch (const SaveFileError& e) {
        EXPECT_EQ(e.Key(), "k");
        EXPECT_NE(std::string(e.what()).find("Not a directory"), std::string::npos) << e.what();
    }
    // A folder where the file should be: reading fails with the system's text too.
    std::filesystem::create_directories(folder / "dir.sav");
    EXPECT_FALSE(SaveStore::Exists("dir.sav"));
    try {
        SaveStore::Load("k", "dir.sav", 0);
        FAIL() << "no SaveFileError";
    } catch (const SaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Is a directory"), std::string::npos) << e.what();
    }
}

TEST_F(SaveStoreTest, DataFolderDefaultsToTheUserDataFolder) {
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    };
    auto xdg = saved("XDG_DATA_HOME");
    auto home = saved("HOME");

    SaveStore::SetDataFolder("");
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/mira", 1);
    EXPECT_EQ(SaveStore::DataFolder(), std::filesystem::path("/data/xdg/brakmoor"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(SaveStore::DataFolder(), std::filesystem::path("/home/mira/.local/share/brakmoor"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SaveStore::DataFolder(), std::filesystem::path("/home/mira/.local/share/brakmoor"));

    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);

    // The static reset goes back to the default as well.
    SaveStore::SetDataFolder(folder);
    EXPECT_EQ(SaveStore::DataFolder(), folder);
    platform::Statics::ResetAll();
    EXPECT_NE(SaveStore::DataFolder(), folder);
}

namespace {

// Two whole documents of about 50 KB that differ everywhere.
Progress BigProgress(int seed) {
    Progress progress;
    progress.money = seed;
    for (int i = 0; i < 100; ++i) {
        Pet pet{"pet-" + std::to_string(seed) + "-" + std::to_string(i), seed * 1000 + i, {}};
        for (int t = 0; t < 12; ++t) {
            pet.toys.push_back(seed * 7 + t);
        }
        progress.pets.emplace("p" + std::to_string(i), pet);
    }
    return progress;
}

} // namespace

// A writer killed at any moment leaves the old document or the new one, never a mix or a torn file.
TEST_F(SaveStoreTest, KilledWriterLeavesOldOrNewFileWhole) {
    const Progress older = BigProgress(1);
    const Progress newer = BigProgress(2);
    SaveStore::Save("progress", older, PlayerFile);
    const std::string olderText = ReadText(PlayerFile);
    SaveStore::Save("progress", newer, PlayerFile);
    const std::string newerText = ReadText(PlayerFile);
    ASSERT_GT(olderText.size(), 40000u);
    ASSERT_LT(olderText.size(), 80000u);
    ASSERT_NE(olderText, newerText);

    // Kill within a few writes' time, whatever this machine's speed, so kills land before, during and after.
    const auto started = std::chrono::steady_clock::now();
    SaveStore::Save("progress", newer, PlayerFile);
    const auto oneWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(42);
    std::uniform_int_distribution<long> delayMicros(0, std::max<long>(2000, 6 * oneWrite.count()));
    // Forking a sanitised process under a loaded machine is slow: bound by time as well as by rounds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    int kills = 0;
    int sawOlder = 0;
    int sawNewer = 0;
    for (int round = 0; round < 200 && std::chrono::steady_clock::now() < deadline; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (long i = 0;; ++i) {
                    SaveStore::Save("progress", i % 2 == 0 ? older : newer, PlayerFile);
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer stopped on its own: " << status;
        ++kills;

        const std::string text = ReadText(PlayerFile);
        ASSERT_TRUE(text == olderText || text == newerText) << "round " << round << ": " << text.size() << " bytes";
        (text == olderText ? sawOlder : sawNewer)++;
        ASSERT_EQ(SaveStore::Keys(PlayerFile), std::vector<std::string>{"progress"});
    }
    EXPECT_GE(kills, 10);
    // Both outcomes seen: the kills really landed while the writer was busy.
    EXPECT_GT(sawOlder, 0);
    EXPECT_GT(sawNewer, 0);
    const Progress loaded = SaveStore::Load("progress", PlayerFile, Progress{});
    EXPECT_TRUE(loaded == older || loaded == newer);
}
