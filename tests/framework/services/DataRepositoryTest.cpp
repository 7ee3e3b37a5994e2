/*
 * Runs a DataRepository inside a booted test world and checks both of its jobs: holding tagged
 * entries in memory, and saving typed objects as framed JSON files under the data folder. SetUp
 * brings up the Engine, adds the repository on an object that outlives scene loads, and fetches
 * the service pointer the tests then call through. The entry tests follow one table through
 * adding, replacing, reading, removing and cleaning. The file tests read and write raw bytes
 * beside the repository, so the layout on disk is checked apart from SaveFile and LoadFile
 * agreeing with each other.
 */
#include "framework/services/DataRepository.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SaveStore.h"
#include "tests/support/GameWorld.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using Zentrok::CacheTag;
using Zentrok::Engine;
using Zentrok::IDataRepository;
using Zentrok::GameService::DataRepository;

namespace {

// Used in two ways: nested in Profile, so that saving has to go into a second JSON_FIELDS type,
// and behind a shared_ptr in the entry tests, where the identity of the object matters.
struct Deck {
    std::string owner;
    std::vector<int> cards;
    JSON_FIELDS(owner, cards)
};

// The initial values are deliberately not zero or empty: a member that loading left alone can then
// be told from one that loading reset.
struct Profile {
    std::string name = "nobody";
    int level = 1;
    double speed = 0.5;
    Deck deck;
    std::map<std::string, bool> flags;
    JSON_FIELDS(name, level, speed, deck, flags)
};

class DataRepositoryTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty();
        GameObject::Create("Engine").AddComponent<Engine>();
        auto& go = GameObject::Create("DataRepository");
        // The scene switch test destroys the active scene. Without this the repository would go
        // with it and repo would dangle.
        Object::DontDestroyOnLoad(&go);
        go.AddComponent<DataRepository>();
        repo = Engine::GetService<IDataRepository>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use repo
        // without checking it again.
        ASSERT_NE(repo, nullptr);
    }

    // Reads in binary mode, so the bytes arrive untranslated on each platform. A file that cannot
    // be opened gives an empty string, not an error.
    std::string FileBytes(const std::string& path) const {
        std::ifstream in(DataFolder() + "/" + path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Creates the parent folders first, because an ofstream does not. The stream is a temporary,
    // so it is flushed and closed by the end of the statement and the repository can read the file
    // at once.
    void WriteBytes(const std::string& path, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(DataFolder() + "/" + path).parent_path());
        std::ofstream(DataFolder() + "/" + path, std::ios::binary) << bytes;
    }

    // Borrowed: the component on the "DataRepository" object owns the service.
    IDataRepository* repo = nullptr;
};

TEST_F(DataRepositoryTest, ASceneSwitchKeepsOnlyTheNeverCleanedEntries) {
    repo->AddData("a", 1, CacheTag::NeverCleaned);
    repo->AddData("b", 2, CacheTag::DontCache);
    repo->AddData("c", 3, CacheTag::CacheUntilCleanUp);
    // The dump maps each key to the name of its tag; the stored values 1, 2 and 3 do not appear in
    // it.
    EXPECT_EQ(StateDump::Capture()["repository"],
              StateDump::Json({{"a", "NeverCleaned"}, {"b", "DontCache"}, {"c", "CacheUntilCleanUp"}}));
    Engine::SwitchScene("Main");
    // The load needs some frames to finish. The assertion on the scene name then makes sure the
    // checks below look at the state after the switch.
    host().Steps(4);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_TRUE(repo->HasData("a"));
    EXPECT_FALSE(repo->HasData("b"));
    EXPECT_FALSE(repo->HasData("c"));
    EXPECT_EQ(repo->GetData<int>("a", false), 1);
    EXPECT_EQ(StateDump::Capture()["repository"], StateDump::Json({{"a", "NeverCleaned"}}));
}

TEST_F(DataRepositoryTest, TheDumpShowsTheKeysOnlyWhileTheServiceIsRegistered) {
    repo->AddData("a", 1, CacheTag::NeverCleaned);
    // The downcast is valid because SetUp registered exactly this component under the interface.
    // SetEnabled belongs to the component, not to the service interface.
    auto& component = *static_cast<DataRepository*>(repo);
    component.SetEnabled(false);
    EXPECT_EQ(Engine::GetService<IDataRepository>(), nullptr);
    EXPECT_FALSE(StateDump::Capture().contains("repository"));
    // Nothing is added again here, so the key in the next dump shows that disabling withdraws the
    // service but keeps its entries.
    component.SetEnabled(true);
    EXPECT_EQ(StateDump::Capture()["repository"], StateDump::Json({{"a", "NeverCleaned"}}));
}

TEST_F(DataRepositoryTest, GetDataGivesTheStoredObjectAndAutoRemoveTakesItOut) {
    auto deck = std::make_shared<Deck>(Deck{"Ann", {1, 2}});
    repo->AddData("a", deck, CacheTag::NeverCleaned);
    // Comparing shared_ptrs compares addresses: the caller gets the very Deck that was added, not
    // an equal copy.
    EXPECT_EQ(repo->GetData<std::shared_ptr<Deck>>("a", false), deck);
    EXPECT_TRUE(repo->HasData("a"));
    EXPECT_EQ(repo->GetData<std::shared_ptr<Deck>>("a", true), deck);
    EXPECT_FALSE(repo->HasData("a"));
}

TEST_F(DataRepositoryTest, AddingUnderAKeyReplacesItsObjectAndTag) {
    repo->AddData("a", std::string("old"), CacheTag::NeverCleaned);
    // The tag changes along with the value. Had the old NeverCleaned tag stayed, the clean-up
    // below would leave "a" in place and the last check would fail.
    repo->AddData("a", std::string("new"), CacheTag::DontCache);
    EXPECT_EQ(repo->GetData<std::string>("a", false), "new");
    Engine::CleanUp();
    EXPECT_FALSE(repo->HasData("a"));
}

TEST_F(DataRepositoryTest, AnAbsentKeyIsAMissingEntryError) {
    repo->AddData("here", 1, CacheTag::NeverCleaned);
    // Wrapping the calls as void() drops the int that GetData returns, so removal and both kinds
    // of read run through one loop.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"RemoveData", [this] { repo->RemoveData("gone"); }},
        {"GetData", [this] { repo->GetData<int>("gone", false); }},
        {"GetData with autoRemove", [this] { repo->GetData<int>("gone", true); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        // A plain try block instead of EXPECT_THROW, because the message is checked too: it is
        // compared whole and ends in the key that was asked for.
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const NullReferenceError& e) {
            EXPECT_STREQ(e.what(), "Data dose not exist : gone");
        }
    }
    repo->RemoveData("here");
    // Removing is not repeatable: the second call for the same key fails like one for a key that
    // was never added.
    EXPECT_THROW(repo->RemoveData("here"), NullReferenceError);
}

TEST_F(DataRepositoryTest, AnObjectOfAnotherTypeIsAnInvalidCastAndStays) {
    repo->AddData("n", 7, CacheTag::NeverCleaned);
    // Each of these reads asks for autoRemove, so the cast has to succeed before the entry is
    // taken out. Erasing first would lose the 7 on a failed read.
    EXPECT_THROW(repo->GetData<std::string>("n", true), InvalidCastError);
    // Types must match exactly: a stored int is not widened to long.
    EXPECT_THROW(repo->GetData<long>("n", true), InvalidCastError);
    EXPECT_THROW(repo->GetData<std::shared_ptr<Deck>>("n", true), InvalidCastError);
    ASSERT_TRUE(repo->HasData("n"));
    EXPECT_EQ(repo->GetData<int>("n", true), 7);
}

TEST_F(DataRepositoryTest, AnEmptyEntryReadsAsNull) {
    // Two ways of holding nothing, an any without a value and a null pointer. Pointers,
    // shared_ptrs and optionals read both as null, and the key still counts as present.
    repo->AddData("empty", std::any(), CacheTag::NeverCleaned);
    repo->AddData("null", nullptr, CacheTag::NeverCleaned);
    for (const char* key : {"empty", "null"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(repo->GetData<std::shared_ptr<Deck>>(key, false), nullptr);
        EXPECT_EQ(repo->GetData<Deck*>(key, false), nullptr);
        EXPECT_FALSE(repo->GetData<std::optional<int>>(key, false).has_value());
        // A value type has no null to give.
        EXPECT_THROW(repo->GetData<int>(key, false), InvalidCastError);
        EXPECT_TRUE(repo->HasData(key));
    }
}

TEST_F(DataRepositoryTest, SavedObjectLoadsBackWithEqualFields) {
    // Values picked to show losses: a character outside ASCII, 0.1, which has no exact binary
    // form, cards out of sorted order, and a flag that is false but must still be written.
    Profile saved{"Ann ☀", 12, 0.1, {"Ann", {3, 1, 4}}, {{"tutorial", true}, {"shop", false}}};
    repo->SaveFile(saved, "Brakmoor/Profile.dat");
    const auto loaded = repo->LoadFile<Profile>("Brakmoor/Profile.dat");
    // Comparing the JSON of both objects covers all listed fields at once. The cards are also
    // compared directly, in case writing dropped the same thing on both sides.
    EXPECT_EQ(WriteJson(loaded), WriteJson(saved));
    EXPECT_EQ(loaded.deck.cards, (std::vector<int>{3, 1, 4}));

    // One framed string: the magic, the text's length, then the indented JSON text.
    const std::string bytes = FileBytes("Brakmoor/Profile.dat");
    const std::string text = WriteJson(saved).dump(4);
    // The header is 12 bytes: 4 of magic and 8 of length. The length counts bytes, not characters.
    ASSERT_EQ(bytes.size(), 12 + text.size());
    EXPECT_EQ(bytes.substr(0, 4), "ZDRS");
    // Puts together the two lowest length bytes, low byte first: a length of 300 is stored as 2C
    // 01, and 44 | 1 << 8 gives 300 again. The casts to unsigned char keep bytes from 0x80 up from
    // turning negative where char is signed.
    EXPECT_EQ(
        static_cast<std::size_t>(static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8),
        text.size());
    EXPECT_EQ(bytes.substr(12), text);

    // Saving again replaces the file as a whole.
    repo->SaveFile(Profile{}, "Brakmoor/Profile.dat");
    EXPECT_EQ(repo->LoadFile<Profile>("Brakmoor/Profile.dat").name, "nobody");
    // A single directory entry means the second save left no temporary or backup file beside the
    // target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder() + "/Brakmoor"), {}), 1);
}

TEST_F(DataRepositoryTest, MembersTheFileLacksKeepTheirInitialValues) {
    // This text is 12 bytes long, so the frame built below is the magic, one byte of 12 and seven
    // zero bytes, which is 12 as a 64-bit length with its low byte first. One byte is enough while
    // the text is this short.
    const std::string text = R"({"level": 9})";
    std::string bytes = "ZDRS";
    bytes.push_back(static_cast<char>(text.size()));
    bytes.append(7, '\0');
    WriteBytes("partial.dat", bytes + text);
    const auto loaded = repo->LoadFile<Profile>("partial.dat");
    EXPECT_EQ(loaded.level, 9);
    EXPECT_EQ(loaded.name, "nobody");
    EXPECT_DOUBLE_EQ(loaded.speed, 0.5);
}

TEST_F(DataRepositoryTest, AMissingOrBrokenFileIsAnErrorNamingIt) {
    repo->SaveFile(Profile{}, "good.dat");
    // Bytes the repository wrote itself: cutting three off or adding one breaks nothing but the
    // agreement between header and length.
    const std::string good = FileBytes("good.dat");
    struct Case {
        const char* what;
        std::string bytes; // empty: no file at all
        const char* detail;
    };
    const std::string badType = R"({"level": "high"})";
    // The frame is correct, with a length of 17, so the load gets past the header checks and fails
    // on the member's type.
    std::string badTypeFrame = "ZDRS";
    badTypeFrame.push_back(static_cast<char>(badType.size()));
    badTypeFrame.append(7, '\0');
    // The last row joins std::string pieces because a literal with zero bytes would be cut at the
    // first one. Its length byte of 3 matches "{{{", so the frame holds and the JSON parser is
    // what refuses.
    const Case cases[] = {
        {"missing", "", "no such file"},
        {"truncated", good.substr(0, good.size() - 3), "its header says"},
        {"padded", good + "\n", "its header says"},
        {"plain JSON", R"({"level": 2})", "not a data repository file"},
        {"shorter than a header", "ZDR", "not a data repository file"},
        {"wrong member type", badTypeFrame + badType, "level"},
        {"not JSON inside", "ZDRS" + std::string(1, '\3') + std::string(7, '\0') + "{{{", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the row before left behind. A row without bytes then really has no file, and
        // removing a file that is not there is no error.
        std::filesystem::remove(DataFolder() + "/case.dat");
        if (!c.bytes.empty()) {
            WriteBytes("case.dat", c.bytes);
        }
        try {
            repo->LoadFile<Profile>("case.dat");
            ADD_FAILURE() << "no error";
        } catch (const SaveFileError& e) {
            // The error carries the full path, although the call passed a relative one.
            EXPECT_EQ(e.File(), DataFolder() + "/case.dat");
            EXPECT_NE(std::string(e.what()).find(c.detail), std::string::npos) << e.what();
        }
    }
}

TEST_F(DataRepositoryTest, FilesStayInsideTheDataFolder) {
    const std::string absolute = DataFolder() + "/absolute.dat";
    // The third path goes down into "a" and up twice, so it ends one level above the data folder
    // although it does not start with "..". The absolute path is refused even though it points
    // inside the folder.
    for (const std::string& path :
         {std::string("../outside.dat"), absolute, std::string("a/../../outside.dat"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(repo->SaveFile(Profile{}, path), ArgumentError);
        EXPECT_THROW(repo->LoadFile<Profile>(path), ArgumentError);
    }
    // Throwing is not enough: a save that wrote first and complained afterwards would leave one of
    // these files.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(DataFolder()).parent_path() / "outside.dat"));
    EXPECT_FALSE(std::filesystem::exists(absolute));
}

} // namespace

// A file in the data folder that is a link out of it: the save replaces the link, the file out there is kept.
TEST_F(DataRepositoryTest, ASaveNeverWritesThroughALink) {
    testing_support::TempDir outside{"brakmoor-outside"};
    const std::filesystem::path victim = std::filesystem::path(outside.Path()) / "victim.txt";
    std::ofstream(victim) << "keep me";
    std::filesystem::create_directories(DataFolder() + "/Brakmoor");
    // The link sits exactly where the save will write, so opening that path for writing in the
    // usual way would follow it and overwrite victim.txt.
    std::filesystem::create_symlink(victim, DataFolder() + "/Brakmoor/Profile.dat");
    repo->SaveFile(Profile{}, "Brakmoor/Profile.dat");
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    // The path now holds a regular file of its own, and the load below reads from that file.
    EXPECT_FALSE(std::filesystem::is_symlink(DataFolder() + "/Brakmoor/Profile.dat"));
    EXPECT_EQ(repo->LoadFile<Profile>("Brakmoor/Profile.dat").name, "nobody");
}
