// The forty stories as shipped, read strictly: every command against the keys the story scenes play and the
// arguments their executors read, every picture, clip and video against the media manifest, and the three
// languages against each other. A fault here would stop a story for good in front of a player.

#include "framework/storymachine/ChapterScript.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandSet.h"
#include "platform/core/Strings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using Zentrok::StoryMachine::ChapterScript;
using Zentrok::StoryMachine::StoryCommand;
using Zentrok::StoryMachine::StoryCommandSet;

namespace {

// The order matters: the first language is the reference for the comparison of commands, and the
// position is also the index of a title in the tables.
const std::vector<std::string> Languages = {"tw", "cn", "en"};
constexpr int Chapters = 8;
constexpr int Sections = 5;

std::string AssetsFolder() {
    return std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
}

// A file that cannot be opened reads as an empty string, which the JSON parser rejects by
// throwing.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(AssetsFolder() + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ScriptName(const std::string& language, int chapter) {
    return "story/" + language + "/chapter" + std::to_string(chapter);
}

// The script's name goes to the parser without its extension, in the same form the story machine
// reports it.
std::vector<StoryCommandSet> Chapter(const std::string& language, int chapter) {
    const std::string name = ScriptName(language, chapter);
    return ChapterScript::Parse(name, ReadAsset(name + ".json"));
}

// Both ends are included: with 0 and 1 as limits "1" passes and "1.01" does not, nor does text
// that is no number.
bool IsNumber(const std::string& text, float low, float high) {
    float value = 0;
    return TryParseFloat(text, value) && value >= low && value <= high;
}

bool IsInteger(const std::string& text) {
    int value = 0;
    return TryParseInt(text, value);
}

// Media paths by kind, as the manifest lists them.
struct Manifest {
    std::set<std::string> sprites, audio, video;

    Manifest() {
        const auto json = nlohmann::json::parse(ReadAsset("manifest.json"));
        // Each kind is paired with the set it fills. A kind missing from the manifest throws, so
        // it cannot pass as an empty list.
        for (const auto& [kind, into] : {std::pair{"sprite", &sprites}, {"audio", &audio}, {"video", &video}}) {
            for (const auto& entry : json.at(kind)) {
                into->insert(entry.at("path").get<std::string>());
            }
        }
    }
};

std::set<std::string> RoleIds() {
    std::set<std::string> ids;
    const auto json = nlohmann::json::parse(ReadAsset("roleNames.json"));
    for (const auto& role : json.at("roleNameSet")) {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. A role needs one name for each language.
        EXPECT_EQ(role.at("roleName").size(), Languages.size()) << role;
        ids.insert(role.at("id").get<std::string>());
    }
    return ids;
}

// A role on the stage: the picture it shows.
struct OnStage {
    // A role enters with picture "001" and keeps it until a Role_Illus command names another.
    std::string illus = "001";
    // When true, the picture exists as two sprites, ending in "_L" and "_R", and both must be in
    // the manifest.
    bool perFacing = false;
};

// Reads one chapter of one language as the story scenes would play it, following "Insert" and "Jump".
class ScriptReader {
public:
    ScriptReader(const std::string& language, int chapter, const Manifest& media, const std::set<std::string>& roles)
        : script(ScriptName(language, chapter)), manifest(media), roleIds(roles) {
        for (const StoryCommandSet& story : Chapter(language, chapter)) {
            // The emplace reports false when the key is already taken; the first story then stays
            // and the second is reported.
            EXPECT_TRUE(stories.emplace(story.Key(), story).second) << script << ": story " << story.Key() << " twice";
        }
    }

    // Each story starts on an empty stage, so a role left over from an earlier story cannot hide a
    // missing entrance.
    void Play(const std::string& id) {
        std::map<std::string, OnStage> stage;
        PlayInto(id, stage, 0);
    }

    // Grows over every story this reader plays; the test merges the sets of a language's chapters
    // before comparing them.
    std::set<std::string> keysUsed;

private:
    // The stage is passed by reference, so an inserted story sees the roles already there and its
    // own changes last after it returns. An insert comes back to the next command, while a jump
    // gives up the rest: in A, Insert_ X, B the command B is checked, in A, Jump_ X, B it is not.
    void PlayInto(const std::string& id, std::map<std::string, OnStage>& stage, int depth) {
        // Depths 0 to 3 are allowed, so a story may lead through three further ones. A circle gets
        // to depth 4 and is reported there, where the recursion ends.
        ASSERT_LT(depth, 4) << script << ": " << id << " inserts or jumps round in a circle";
        ASSERT_TRUE(stories.contains(id)) << script << ": no story " << id;
        const auto& commands = stories.at(id).Commands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const StoryCommand& c = commands[i];
            SCOPED_TRACE(script + " " + id + " command " + std::to_string(i) + ": " + c.ToString());
            // The command is checked before it is followed, so an unknown target is reported at
            // the command that names it.
            Check(c, stage);
            if (c.key == "Insert_") {
                PlayInto(c.Target(), stage, depth + 1);
            } else if (c.key == "Jump_") {
                PlayInto(c.Target(), stage, depth + 1);
                return;
            }
        }
    }

    void ExpectSprite(const std::string& path) const {
        EXPECT_TRUE(manifest.sprites.contains(path)) << "no sprite " << path;
    }

    // Both pictures of a command written with "t": the boy's "_0" and the girl's "_1".
    static std::vector<std::string> Variants(const StoryCommand& c) {
        // The first argument can be read here because the rules of the callers, the picture and
        // film commands, demand at least one.
        if (c.Args().at(0) == "t") {
            return {c.Target() + "_0", c.Target() + "_1"};
        }
        return {c.Target()};
    }

    // The role "player" stands for two pictures, since the reader may be a boy or a girl. With
    // illustration "002" and separate facings that makes four sprites: player_b_002_L,
    // player_b_002_R, player_g_002_L and player_g_002_R.
    void ExpectRolePicture(const std::string& role, const OnStage& shown) const {
        std::vector<std::string> names = {role};
        if (role == "player") {
            names = {"player_b", "player_g"};
        }
        for (const std::string& name : names) {
            const std::string base = "Story/Roles/" + name + "_" + shown.illus;
            if (shown.perFacing) {
                ExpectSprite(base + "_L");
                ExpectSprite(base + "_R");
            } else {
                ExpectSprite(base);
            }
        }
    }

    // "player" is let through without an entry in the names file.
    void ExpectRole(const std::string& role) const {
        EXPECT_TRUE(role == "player" || roleIds.contains(role)) << "role " << role << " has no names";
    }

    static void ExpectPoint(const StoryCommand& c) {
        ASSERT_GE(c.Args().size(), 3u);
        // "X=0.25" is cut after two characters and 0.25 is tested against 0 to 1. The prefix test
        // comes first and guards the cut, which would throw on a text shorter than two characters.
        EXPECT_TRUE(StartsWith(c.Args()[1], "X=") && IsNumber(c.Args()[1].substr(2), 0, 1)) << c.Args()[1];
        EXPECT_TRUE(StartsWith(c.Args()[2], "Y=") && IsNumber(c.Args()[2].substr(2), 0, 1)) << c.Args()[2];
    }

    void Check(const StoryCommand& c, std::map<std::string, OnStage>& stage) {
        // An event is recorded together with its target, so the final comparison asks for each
        // story event separately and not just for the key.
        keysUsed.insert(c.key == "Event_Call" ? c.key + " " + c.Target() : c.key);
        // The value -1 is the one negative duration accepted; 0 is allowed too.
        EXPECT_TRUE(c.Duration() == -1 || c.Duration() >= 0) << "duration " << c.Duration();
        const auto found = Rules().find(c.key);
        ASSERT_NE(found, Rules().end()) << "no story scene plays the key " << c.key;
        const Rule& rule = found->second;
        // This guard lets the rule checks index the arguments directly. A check that reads further
        // than its rule's minimum has to test the size again itself.
        ASSERT_GE(c.Args().size(), rule.arguments) << "too few arguments";
        // Keys such as Panel_Clear have no check beyond the key, duration and argument count, and
        // their empty function must not be called.
        if (rule.check) {
            rule.check(*this, c, stage);
        }
    }

    struct Rule {
        // A minimum, not an exact count; further arguments are accepted.
        std::size_t arguments = 0;
        // Takes the reader first, so that a lambda and a pointer to a member function of the
        // reader can both be stored here and called the same way.
        std::function<void(ScriptReader&, const StoryCommand&, std::map<std::string, OnStage>&)> check;
    };
    using Stage = std::map<std::string, OnStage>;

    // The table is built on first use and then shared by every reader. A key missing here fails
    // the test, so a new story command needs its entry before a script may use it.
    static const std::map<std::string, Rule>& Rules() {
        static const std::map<std::string, Rule> rules = {
            {"Jump_", {0, [](ScriptReader& r, const StoryCommand& c, Stage&) { r.ExpectStory(c.Target()); }}},
            {"Insert_", {0, [](ScriptReader& r, const StoryCommand& c, Stage&) { r.ExpectStory(c.Target()); }}},
            {"Delay_", {0, [](ScriptReader&, const StoryCommand& c, Stage&) { EXPECT_GT(c.Duration(), 0); }}},
            {"Panel_Text", {1, &ScriptReader::CheckLine}},
            {"Panel_OSText", {1, &ScriptReader::CheckLine}},
            {"Panel_Clear", {0, {}}},
            {"Role_Enter", {5, &ScriptReader::CheckEnter}},
            {"Role_Illus", {1, &ScriptReader::CheckIllus}},
            {"Role_Motion", {1, &ScriptReader::CheckMotion}},
            {"Role_Move",
             {3,
              [](ScriptReader& r, const StoryCommand& c, Stage& stage) {
                  r.ExpectOnStage(c, stage);
                  ExpectPoint(c);
              }}},
            {"Role_Bubble", {1, &ScriptReader::CheckBubble}},
            {"Role_Quit", {1, &ScriptReader::CheckQuit}},
            {"BG_Enter",
             {0, [](ScriptReader& r, const StoryCommand& c, Stage&) { r.ExpectSprite("Story/BG/" + c.Target()); }}},
            {"BG_Change",
             {0, [](ScriptReader& r, const StoryCommand& c, Stage&) { r.ExpectSprite("Story/BG/" + c.Target()); }}},
            {"BG_Close", {0, {}}},
            {"CG_Enter", {1, &ScriptReader::CheckPicture}},
            {"CG_Change", {1, &ScriptReader::CheckPicture}},
            {"CG_Quit", {1, &ScriptReader::CheckTwoSexes}},
            {"CG_FullEnter", {1, &ScriptReader::CheckFullPicture}},
            {"CG_FullChange", {1, &ScriptReader::CheckFullPicture}},
            {"CG_FullQuit", {1, &ScriptReader::CheckTwoSexes}},
            {"Au_Play",
             {0,
              [](ScriptReader& r, const StoryCommand& c, Stage&) {
                  EXPECT_TRUE(r.manifest.audio.contains("Story/bgm/" + c.Target())) << "no music " << c.Target();
              }}},
            {"Au_OneShot",
             {0,
              [](ScriptReader& r, const StoryCommand& c, Stage&) {
                  EXPECT_TRUE(r.manifest.audio.contains("Story/se/" + c.Target())) << "no sound " << c.Target();
              }}},
            {"Au_Stop", {0, {}}},
            {"Film_Play", {1, &ScriptReader::CheckFilm}},
            {"Event_Call", {1, &ScriptReader::CheckEvent}},
        };
        return rules;
    }

    void ExpectStory(const std::string& id) const { EXPECT_TRUE(stories.contains(id)) << "no story " << id; }

    // It only reports, and the caller goes on; code that then needs the role has to look it up
    // again.
    void ExpectOnStage(const StoryCommand& c, const Stage& stage) const {
        EXPECT_TRUE(stage.contains(c.Target())) << c.Target() << " is not on the stage";
    }

    void CheckLine(const StoryCommand& c, Stage&) {
        EXPECT_TRUE(c.Args()[0] == "0" || c.Args()[0] == "1") << "dialogue type " << c.Args()[0];
        EXPECT_FALSE(Trim(c.Text()).empty()) << "an empty line";
        // A line without a target has no speaker, so neither a role nor a name override is asked
        // of it.
        if (!c.Target().empty()) {
            ExpectRole(c.Target());
            ASSERT_GE(c.Args().size(), 4u) << "a speaker's line reads its name override";
            EXPECT_TRUE(c.Args()[3].empty() || StartsWith(c.Args()[3], "n=")) << c.Args()[3];
        }
        // The mark is filled with one of two words, so "b=he" and "g=she" would pass as arguments
        // 1 and 2. A length over 2 makes sure that something follows the prefix.
        if (Contains(c.Text(), "＃")) {
            ASSERT_GE(c.Args().size(), 3u) << "\"＃\" takes the boy's and the girl's word";
            EXPECT_TRUE(StartsWith(c.Args()[1], "b=") && c.Args()[1].size() > 2) << c.Args()[1];
            EXPECT_TRUE(StartsWith(c.Args()[2], "g=") && c.Args()[2].size() > 2) << c.Args()[2];
            if (Contains(script, "/en/")) {
                for (const std::string& word : {c.Args()[1], c.Args()[2]}) {
                    // In UTF-8 each byte of a character outside ASCII has its top bit set, so one
                    // such byte is enough to find a word left untranslated.
                    const bool ascii = std::all_of(word.begin(), word.end(), [](char ch) { return (ch & 0x80) == 0; });
                    EXPECT_TRUE(ascii) << "an English line takes English words for \"＃\": " << word;
                }
            }
        }
    }

    void CheckEnter(const StoryCommand& c, Stage& stage) {
        ExpectRole(c.Target());
        ExpectPoint(c);
        const std::set<std::string> facings = {"l", "r", ""};
        EXPECT_TRUE(facings.contains(c.Args()[3])) << "facing " << c.Args()[3];
        EXPECT_TRUE(c.Args()[4] == "t" || c.Args()[4].empty()) << c.Args()[4];
        // Indexing adds the role or finds the one already there. A second entrance thus starts
        // over with picture "001" and drops an earlier illustration.
        OnStage& shown = stage[c.Target()];
        shown = OnStage{"001", c.Args()[4] == "t"};
        ExpectRolePicture(c.Target(), shown);
    }

    void CheckIllus(const StoryCommand& c, Stage& stage) {
        ExpectOnStage(c, stage);
        // The text goes into the sprite's name as it is, so the zeros count: "002" fits and "2"
        // does not.
        EXPECT_TRUE(c.Args()[0].size() == 3 && IsInteger(c.Args()[0])) << "illustration " << c.Args()[0];
        // The new picture is checked with the facing setting from the role's entrance. A role that
        // never entered has none and was already reported above.
        if (auto found = stage.find(c.Target()); found != stage.end()) {
            found->second.illus = c.Args()[0];
            ExpectRolePicture(c.Target(), found->second);
        }
    }

    void CheckMotion(const StoryCommand& c, Stage& stage) {
        ExpectOnStage(c, stage);
        const std::set<std::string> motions = {"j", "jp", "s", "m", "a"};
        EXPECT_TRUE(motions.contains(c.Args()[0])) << "motion " << c.Args()[0];
        // Only the motion "a" takes a value, so the second argument is asked for here and not in
        // the rule.
        if (c.Args()[0] == "a") {
            ASSERT_GE(c.Args().size(), 2u);
            EXPECT_TRUE(IsNumber(c.Args()[1], 0, 1)) << "opacity " << c.Args()[1];
        }
    }

    void CheckBubble(const StoryCommand& c, Stage& stage) {
        ExpectOnStage(c, stage);
        int emotion = 0;
        ASSERT_TRUE(TryParseInt(c.Args()[0], emotion)) << c.Args()[0];
        // The value -1 needs no picture. For others the argument's own text is appended, not the
        // parsed number, so "05" would look for "Emotion_05".
        if (emotion != -1) {
            ExpectSprite("Story/Emotion/Emotion_" + c.Args()[0]);
        }
    }

    void CheckQuit(const StoryCommand& c, Stage& stage) {
        ExpectOnStage(c, stage);
        const std::set<std::string> ways = {"wl", "wr", "f"};
        EXPECT_TRUE(ways.contains(c.Args()[0])) << "exit " << c.Args()[0];
        // The role leaves the stage record, so a later move or bubble for it is reported unless it
        // enters again first.
        stage.erase(c.Target());
    }

    // Also used directly as the rule of the quitting commands, which load no picture; hence the
    // stage parameter it does not read.
    void CheckTwoSexes(const StoryCommand& c, Stage&) {
        EXPECT_TRUE(c.Args()[0] == "t" || c.Args()[0].empty()) << c.Args()[0];
    }

    void CheckPicture(const StoryCommand& c, Stage& stage) {
        CheckTwoSexes(c, stage);
        for (const std::string& name : Variants(c)) {
            ExpectSprite("Story/CG/" + name);
        }
    }

    void CheckFullPicture(const StoryCommand& c, Stage& stage) {
        CheckTwoSexes(c, stage);
        for (const std::string& name : Variants(c)) {
            ExpectSprite("Story/FullCG/" + name);
        }
    }

    void CheckFilm(const StoryCommand& c, Stage& stage) {
        CheckTwoSexes(c, stage);
        for (const std::string& name : Variants(c)) {
            // Videos lie directly under "Story/", without a folder of their own kind as the
            // pictures and sounds have.
            EXPECT_TRUE(manifest.video.contains("Story/" + name)) << "no video " << name;
        }
    }

    void CheckEvent(const StoryCommand& c, Stage&) {
        const std::string& a = c.Args()[0];
        if (c.Target() == "cptTxt") {
            EXPECT_TRUE(a == "CpEnter" || a == "CpQuit") << a;
            // Two conditions are compared with each other: an entrance must have a text and a
            // "CpQuit" must have none. An entrance without a title fails just as an exit with one
            // does.
            EXPECT_EQ(a == "CpEnter", !Trim(c.Text()).empty()) << "a title comes with its entrance only";
        } else if (c.Target() == "white") {
            // The event "white" takes either "f" or a number from 0 to 1, while "black" below
            // takes two letters and no number.
            EXPECT_TRUE(a == "f" || IsNumber(a, 0, 1)) << a;
        } else if (c.Target() == "black") {
            EXPECT_TRUE(a == "t" || a == "f") << a;
        } else {
            ADD_FAILURE() << "no story event " << c.Target();
        }
    }

    std::string script;
    // The manifest and the role ids are held by reference and must outlive the reader. The test
    // creates both before its loops.
    const Manifest& manifest;
    const std::set<std::string>& roleIds;
    std::map<std::string, StoryCommandSet> stories;
};

TEST(StoryScriptsTest, EveryCommandPlaysAndEveryAssetExists) {
    const Manifest manifest;
    const std::set<std::string> roles = RoleIds();
    for (const std::string& language : Languages) {
        std::set<std::string> keysUsed;
        for (int chapter = 1; chapter <= Chapters; ++chapter) {
            ScriptReader reader(language, chapter, manifest, roles);
            for (int section = 1; section <= Sections; ++section) {
                reader.Play(std::to_string(chapter) + "-" + std::to_string(section));
            }
            keysUsed.insert(reader.keysUsed.begin(), reader.keysUsed.end());
        }
        // "Fork_" is the one key left out: the machine refuses it.
        const std::set<std::string> everyKey = {
            "Jump_",        "Insert_",           "Delay_",           "Panel_Text",      "Panel_OSText", "Panel_Clear",
            "Role_Enter",   "Role_Illus",        "Role_Motion",      "Role_Move",       "Role_Bubble",  "Role_Quit",
            "BG_Enter",     "BG_Change",         "BG_Close",         "CG_Enter",        "CG_Change",    "CG_Quit",
            "CG_FullEnter", "CG_FullChange",     "CG_FullQuit",      "Au_Play",         "Au_OneShot",   "Au_Stop",
            "Film_Play",    "Event_Call cptTxt", "Event_Call white", "Event_Call black"};
        // The sets must be equal, so this fails both for a key used but not listed and for a
        // listed key that no story of the language uses. Dropping the last Film_Play from a script
        // would show up here.
        EXPECT_EQ(keysUsed, everyKey) << language;
    }
}

// What a command does must not depend on the language: only the texts, the speaker names and the words
// for "＃" may differ.
TEST(StoryScriptsTest, TheThreeLanguagesPlayTheSameCommands) {
    // Keeps the prefix of a translated word and whether anything follows it: "n=Ann" becomes "n=…"
    // while "n=" stays "n=". Other arguments stay whole, so {"0", "b=he", "g=she"} is compared as
    // {"0", "b=…", "g=…"}.
    const auto plain = [](const std::vector<std::string>& arguments) {
        std::vector<std::string> kept;
        for (const std::string& a : arguments) {
            const bool word = StartsWith(a, "n=") || StartsWith(a, "b=") || StartsWith(a, "g=");
            kept.push_back(word ? a.substr(0, 2) + (a.size() > 2 ? "…" : "") : a);
        }
        return kept;
    };
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        const std::vector<StoryCommandSet> first = Chapter(Languages[0], chapter);
        for (std::size_t l = 1; l < Languages.size(); ++l) {
            const std::vector<StoryCommandSet> other = Chapter(Languages[l], chapter);
            SCOPED_TRACE(ScriptName(Languages[l], chapter));
            // The sizes are asserted before the loops because both sides are read with the same
            // index.
            ASSERT_EQ(other.size(), first.size());
            for (std::size_t s = 0; s < first.size(); ++s) {
                ASSERT_EQ(other[s].Key(), first[s].Key());
                const auto& a = first[s].Commands();
                const auto& b = other[s].Commands();
                ASSERT_EQ(b.size(), a.size()) << first[s].Key();
                for (std::size_t i = 0; i < a.size(); ++i) {
                    SCOPED_TRACE(first[s].Key() + " command " + std::to_string(i) + ": " + a[i].ToString());
                    EXPECT_EQ(b[i].key, a[i].key);
                    EXPECT_EQ(b[i].Target(), a[i].Target());
                    EXPECT_EQ(b[i].Duration(), a[i].Duration());
                    EXPECT_EQ(plain(b[i].Args()), plain(a[i].Args()));
                    // The wording is free, but a text must be present in both languages or in
                    // neither, and the same holds for the "＃" mark below.
                    EXPECT_EQ(b[i].Text().empty(), a[i].Text().empty());
                    EXPECT_EQ(Contains(b[i].Text(), "＃"), Contains(a[i].Text(), "＃"));
                }
            }
        }
    }
}

// The target screen names the story a page opens by the table's chapter names: element i is the story due at
// level i, and its text is the title the story itself shows ("Chapter 1 · A Temple of One" or "1-2 · The
// First Believer" in English, "第一章 只有一個人的神殿" or "1-2 第一位信徒" in Chinese).
TEST(StoryScriptsTest, TheTablesStoryTitlesAreTheTitlesTheStoriesShow) {
    const auto tables = nlohmann::json::parse(ReadAsset("tables.json"));
    const auto& names = tables.at("chapterNames");
    // Eight chapters of five sections make 40 titles, the same number as there are levels with a
    // story.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(Chapters * Sections));
    for (std::size_t l = 0; l < Languages.size(); ++l) {
        for (int chapter = 1; chapter <= Chapters; ++chapter) {
            for (const StoryCommandSet& story : Chapter(Languages[l], chapter)) {
                int c = 0;
                int s = 0;
                // The key "2-3" gives c = 2 and s = 3. A key of another form is passed over, as it
                // has no place in the table, and a section below 1 would point before its
                // chapter's first title.
                if (std::sscanf(story.Key().c_str(), "%d-%d", &c, &s) != 2 || s < 1) {
                    continue;
                }
                SCOPED_TRACE(Languages[l] + " " + story.Key());
                // Stays empty when the story shows no title, and then the search for the separator
                // fails the test. With several entrances the last one counts.
                std::string shown;
                for (const StoryCommand& command : story.Commands()) {
                    if (command.key == "Event_Call" && command.Target() == "cptTxt" && !command.Args().empty() &&
                        command.Args()[0] == "CpEnter") {
                        shown = command.Text();
                    }
                }
                // English titles contain spaces themselves, so a plain space would cut "Chapter 1
                // · A Temple of One" after "Chapter". The Chinese titles are cut at their first
                // space, right after the number.
                const std::string separator = Languages[l] == "en" ? " · " : " ";
                const std::size_t at = shown.find(separator);
                ASSERT_NE(at, std::string::npos) << shown;
                // "3-2" gives (3 - 1) * 5 + 2 - 1 = 11, the level at which that story is due.
                const std::size_t index = static_cast<std::size_t>((c - 1) * Sections + s - 1);
                // In "1-2 · The First Believer" the separator is found at 3 and is 4 bytes long,
                // as the dot takes two in UTF-8, so the title starts at byte 7.
                EXPECT_EQ(names.at(index).at("chapName").at(l).get<std::string>(), shown.substr(at + separator.size()));
            }
        }
    }
}

} // namespace
