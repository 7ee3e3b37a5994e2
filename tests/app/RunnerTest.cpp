#include "app/Runner.h"

#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StartHooks.h"
#include "platform/store/FolderLock.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <new>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using Json = StateDump::Json;
using runner::ArgKind;
using runner::ScriptCommands;
using runner::ScriptRunner;

namespace {

// Application events the world has seen, for the dump.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Ticker : public Component {
public:
    const char* TypeName() const override { return "Ticker"; }
    void Update() override {
        if (Time::frameCount % 10 == 0) {
            Log::Info("tick " + std::to_string(Time::frameCount));
        }
    }
    void OnApplicationFocus(bool focus) override { Events().push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool pause) override { Events().push_back(pause ? "pause" : "resume"); }
    void OnApplicationQuit() override { Events().push_back("quit"); }
};

// Runs out of memory on its third frame.
class Hog : public Component {
public:
    const char* TypeName() const override { return "Hog"; }
    void Update() override {
        if (Time::frameCount == 3) {
            throw std::bad_alloc();
        }
    }
};

// Asks for a frame rate on its first frame, as the game's start-up does.
class FrameRateAsker : public Component {
public:
    int fps = 30;
    const char* TypeName() const override { return "FrameRateAsker"; }
    void Start() override { Application::SetTargetFrameRate(fps); }
};

// What the game's content would register: two scenes, a start hook and a dump section.
void TestContent() {
    Events().clear();
    SceneManager::Register("Home", [] {
        auto& canvas = GameObject::Create("Canvas");
        GameObject::Create("Clock", &canvas.transform()).AddComponent<Ticker>();
    });
    SceneManager::Register("Shop", [] { GameObject::Create("Counter"); });
    StartHooks::Add([] { Log::Info("booted"); });
    StateDump::AddSection("record", [] { return Json{{"money", Time::frameCount * 2}, {"events", Events()}}; });
}

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class RunnerTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

    Outcome Run(std::vector<std::string> args, const std::function<void()>& setup = TestContent) {
        std::vector<std::string> all = {"brakmoor"};
        all.insert(all.end(), args.begin(), args.end());
        // Defaults for what the case does not set itself.
        const std::pair<const char*, std::string> defaults[] = {
            {"--data", Path("data")}, {"--log-level", "none"}, {"--clock", "2026-01-01T09:00:00Z"}};
        for (const auto& [option, value] : defaults) {
            if (std::find(args.begin(), args.end(), option) == args.end()) {
                all.insert(all.end(), {option, value});
            }
        }
        std::vector<const char*> argv;
        for (const auto& a : all) {
            argv.push_back(a.c_str());
        }
        std::ostringstream out;
        std::ostringstream err;
        int code = runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, err, setup);
        return {code, out.str(), err.str()};
    }

    Outcome RunScript(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--script", Write("play.txt", script), "--dump", Path("dump.json")};
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }

    Json ReadDump(const std::string& name = "dump.json") const {
        std::ifstream in(Path(name));
        return Json::parse(in);
    }

private:
    testing_support::TempDir dir_;
};

struct ExitCase {
    std::vector<std::string> args;
    std::string script; // written to play.txt and passed with --script when not empty
    int code;
    std::string message; // part of stderr
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    for (const auto& a : c.args) {
        *os << a << " ";
    }
    *os << c.script;
}

class RunnerExitTest : public RunnerTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(RunnerExitTest, ExitCodeAndMessage) {
    ExitCase c = GetParam();
    for (auto& a : c.args) {
        if (a.rfind("@", 0) == 0) {
            a = Path(a.substr(1));
        }
    }
    if (!c.script.empty()) {
        c.args.push_back("--script");
        c.args.push_back(Write("play.txt", c.script));
    }
    std::ofstream(Path("plain-file")) << "x";
    Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.code, c.code) << outcome.err;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RunnerExitTest,
    testing::Values(ExitCase{{"--seconds", "1"}, "", 0, ""}, ExitCase{{}, "wait 0.5\nexpect /scene == Home\n", 0, ""},
                    ExitCase{{"--help"}, "", 0, ""}, ExitCase{{"--scene", "Shop", "--seconds", "0"}, "", 0, ""},
                    ExitCase{{}, "wait 1\nexpect /frame == 31\n", 1, "line 2: expect /frame == 31 failed: found 30"},
                    ExitCase{{}, "wait 1\nwait x\n", 2, "play.txt:2: wait: 'x' is not a number of seconds (0 or more)"},
                    ExitCase{{"--script", "@none.txt"}, "", 2, "cannot read the script"},
                    ExitCase{{"--scene", "Attic"}, "", 2, "unknown scene 'Attic' (registered: Home, Shop)"},
                    ExitCase{{"--dump", "@no/such/dump.json"}, "", 2, "the folder '"},
                    ExitCase{{"--dump", "@data"}, "", 2, "it is a folder"},
                    ExitCase{{"--assets", "@no-assets"}, "", 2, "the assets folder '"},
                    ExitCase{{"--data", "@plain-file/data"}, "", 2, "cannot use the data folder '"},
                    ExitCase{{"--fps", "0"}, "", 2, "--fps"}, ExitCase{{"--seconds", "-1"}, "", 2, "--seconds"},
                    ExitCase{{"--log-level", "loud"}, "", 2, "--log-level"},
                    ExitCase{{"--seed", "many"}, "", 2, "--seed"},
                    ExitCase{{"--clock", "tomorrow"}, "", 2, "'tomorrow' is not a date and time"},
                    ExitCase{{"--replay", "3-2"}, "", 2, "--replay needs --scene Story_Review"},
                    ExitCase{{"--scene", "Story_Review", "--replay", "03-2"},
                             "",
                             2,
                             "--replay: '03-2' is not a story: a chapter 1 to 8, '-' and a section 1 to 5"},
                    ExitCase{{"--scene", "Story_Review", "--replay", "9-1"}, "", 2, "--replay: '9-1'"},
                    ExitCase{{"stray"}, "", 2, "stray"}));

// Every number is checked before the first frame: none of these may start a run.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RunnerExitTest,
    testing::Values(
        ExitCase{{"--seconds", "nan"}, "", 2, "--seconds: 'nan' is not a number of seconds"},
        ExitCase{{"--seconds", "inf"}, "", 2, "--seconds: 'inf'"},
        ExitCase{{"--seconds", "1e308"}, "", 2, "--seconds: '1e308'"},
        ExitCase{{"--seconds", "31536001"}, "", 2, "one simulated year (31536000 s)"},
        ExitCase{{"--seconds", "0x10"}, "", 2, "--seconds: '0x10'"}, ExitCase{{"--fps", "0x10"}, "", 2, "--fps"},
        ExitCase{{"--fps", "1001"}, "", 2, "--fps: '1001' is not a frame rate from 1 to 1000"},
        ExitCase{{"--seed", "-1"}, "", 2, "--seed: '-1' is not a whole number"},
        ExitCase{{"--seed", "18446744073709551616"}, "", 2, "--seed: '18446744073709551616'"},
        ExitCase{{"--seed", "0x10"}, "", 2, "--seed: '0x10'"},
        ExitCase{{"--clock", "2026-02-30T09:00:00Z"}, "", 2, "--clock: '2026-02-30T09:00:00Z'"},
        ExitCase{{"--clock", "2026-01-01T09:00:00+01"}, "", 2, "--clock: '2026-01-01T09:00:00+01'"},
        ExitCase{{}, "wait 0x10\n", 2, "play.txt:1: wait: '0x10' is not a number of seconds"},
        ExitCase{{}, "wait nan\n", 2, "play.txt:1: wait: 'nan'"},
        ExitCase{{}, "wait 1e308\n", 2, "play.txt:1: wait: '1e308' seconds are more than one simulated year"},
        ExitCase{{}, "wait 1e9\n", 2, "play.txt:1: wait: '1e9' seconds are more than one simulated year"},
        ExitCase{{},
                 "frames 2147483647\n",
                 2,
                 "play.txt:1: frames: 2147483647 frames at 30 fps are more than one simulated year"},
        ExitCase{{},
                 "wait 20000000\nframes 360000000\n",
                 2,
                 "the run asks for 32000000 s of game time, more than one simulated year"},
        ExitCase{{"--seconds", "20000000"}, "wait 20000000\n", 2, "the run asks for 40000000 s of game time"},
        ExitCase{{},
                 "clock +1e20\n",
                 2,
                 "play.txt:1: clock: takes the wall clock from 2026-01-01T09:00:00.000000Z "
                 "beyond the years 1 to 9999"},
        ExitCase{{}, "clock +1e308\n", 2, "play.txt:1: clock: takes the wall clock"},
        ExitCase{{}, "clock -1e11\nwait 1\n", 2, "play.txt:1: clock: takes the wall clock"},
        ExitCase{{}, "clock +2.5e11\nclock +2.5e11\n", 2, "play.txt:2: clock: takes the wall clock"},
        ExitCase{{}, "tap-at 0x10 5\n", 2, "play.txt:1: tap-at: '0x10' is not a number"},
        ExitCase{{"--clock", ""}, "", 2, "--clock: an empty value is not a date and time"},
        ExitCase{{"--fps", "30.0", "--seconds", "0"}, "", 0, ""},
        ExitCase{{"--fps", "6e1", "--seconds", "0"}, "", 0, ""},
        ExitCase{{"--fps", "29.97"}, "", 2, "--fps: '29.97' is not a whole number of frames a second"}));

TEST_F(RunnerTest, WithoutAScriptItRunsTenSecondsThenWritesTheDump) {
    Outcome outcome = Run({"--dump", Path("dump.json")});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    Json dump = ReadDump();
    EXPECT_EQ(dump["frame"], 300);
    EXPECT_EQ(dump["time"], 10.0);
    EXPECT_EQ(dump["scene"], "Home");
    EXPECT_EQ(dump["scenes"]["Home"][0]["children"][0]["components"], Json::parse(R"(["Transform", "Ticker"])"));
    EXPECT_EQ(dump["record"]["money"], 600);
    DateTime clock;
    ASSERT_TRUE(DateTime::TryParseIso(dump["clock"], clock));
    EXPECT_NEAR(clock.SecondsSince(DateTime::FromCivil(2026, 1, 1, 9, 0, 10)), 0, 1e-3);
}

TEST_F(RunnerTest, FrameRateAndSecondsSetTheFramesRun) {
    ASSERT_EQ(Run({"--fps", "60", "--seconds", "2", "--dump", Path("dump.json")}).code, 0);
    EXPECT_EQ(ReadDump()["frame"], 120);
}

TEST_F(RunnerTest, WithNoContentItBootsAndRuns) {
    const Outcome outcome = Run({"--seconds", "1", "--dump", Path("dump.json")}, {});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    const Json dump = ReadDump();
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_FALSE(dump.contains("record"));
}

TEST_F(RunnerTest, WithTheGameContentItBootsIntoTheSplash) {
    const Outcome outcome =
        Run({"--seconds", "1", "--dump", Path("dump.json"), "--assets", std::string(BRAKMOOR_SOURCE_DIR) + "/assets"},
            content::RegisterAll);
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    const Json dump = ReadDump();
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_EQ(dump["scene"], "Pellow");
    EXPECT_EQ(dump["record"]["isCreatePlayer"], false);
}

TEST_F(RunnerTest, ScriptWaitsAndChecksFrameAndTime) {
    Outcome outcome = RunScript("wait 1.5          # 45 frames at 30 fps\n"
                                "expect /frame == 45\n"
                                "expect /time == 1.5\n"
                                "expect /unscaledTime >= 1.5\n"
                                "frames 5\n"
                                "expect /frame == 50\n"
                                "wait 0\n"
                                "expect /frame == 50\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(ReadDump()["frame"], 50);
}

TEST_F(RunnerTest, SecondsAfterAScriptRunOnFromWhereItEnded) {
    ASSERT_EQ(RunScript("wait 1\n", {"--seconds", "2"}).code, 0);
    EXPECT_EQ(ReadDump()["frame"], 90);
}

TEST_F(RunnerTest, FailedExpectationStopsTheRunAndTheDumpShowsWhatItSaw) {
    Outcome outcome = RunScript("wait 1\nexpect /record/money >= 200 # not yet\nwait 10\n");
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "line 2: expect /record/money >= 200 failed: found 60\n");
    EXPECT_EQ(ReadDump()["frame"], 30);
}

TEST_F(RunnerTest, BadScriptRunsNothing) {
    bool booted = false;
    std::vector<std::string> args = {"--script", Write("play.txt", "wait 1\ndump\nfly away\n"), "--dump",
                                     Path("dump.json")};
    Outcome outcome = Run(args, [&] { booted = true; });
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.err.rfind(Path("play.txt") + ":3: unknown command 'fly'", 0), 0u) << outcome.err;
    EXPECT_FALSE(booted);
    EXPECT_EQ(outcome.out, "");
    EXPECT_FALSE(std::filesystem::exists(Path("dump.json")));
}

TEST_F(RunnerTest, LogExpectSeesLinesSinceBoot) {
    EXPECT_EQ(RunScript("log-expect booted\nwait 1\nlog-expect tick 20\nlog-expect \"tick 30\"\n").code, 0);
    Outcome early = RunScript("wait 0.5\nlog-expect tick 20\n");
    EXPECT_EQ(early.code, 1);
    EXPECT_EQ(early.err, "line 2: log-expect tick 20 failed: no log line contains 'tick 20'\n");
}

TEST_F(RunnerTest, LogExpectFindsLinesLongGoneFromTheLogRing) {
    auto chatty = [] {
        TestContent();
        StartHooks::Add([] {
            Log::Info("first words");
            for (int i = 0; i < 30000; ++i) {
                Log::Info("chatter");
            }
        });
    };
    std::vector<std::string> args = {"--script", Write("play.txt", "wait 0.1\nlog-expect first words\n")};
    Outcome outcome = Run(args, chatty);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
}

TEST_F(RunnerTest, DumpCommandPrintsOrWritesTheState) {
    Outcome outcome = RunScript("frames 3\ndump\nframes 2\ndump " + Path("mid.json") + "\nframes 1\n");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    Json printed = Json::parse(outcome.out);
    EXPECT_EQ(printed["frame"], 3);
    EXPECT_EQ(printed["record"]["money"], 6);
    EXPECT_EQ(ReadDump("mid.json")["frame"], 5);
    EXPECT_EQ(ReadDump()["frame"], 6);
}

TEST_F(RunnerTest, DumpToAMissingFolderFailsTheLine) {
    Outcome outcome = RunScript("dump " + Path("gone/now.json") + "\n");
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.err.find("line 1: dump " + Path("gone/now.json") + ": cannot write the state dump"),
              std::string::npos)
        << outcome.err;
}

TEST_F(RunnerTest, AppEventsArriveOnTheNextFrame) {
    Outcome outcome = RunScript("app blur\n"
                                "expect /record/events == []\n"
                                "frames 1\n"
                                "expect /record/events == [\"blur\"]\n"
                                "app pause\napp resume\napp focus\nframes 1\n"
                                "expect /record/events == [\"blur\", \"pause\", \"resume\", \"focus\"]\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
}

TEST_F(RunnerTest, QuitEndsTheGameTimeAndIsDeliveredBeforeExit) {
    ASSERT_EQ(RunScript("wait 1\napp quit\n").code, 0);
    EXPECT_EQ(ReadDump()["record"]["events"], Json::parse(R"(["quit"])"));
    EXPECT_EQ(ReadDump()["frame"], 31);

    Outcome outcome = RunScript("app quit\nwait 5\nframes 10\nexpect /frame == 1\n", {"--seconds", "3"});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(ReadDump()["frame"], 1);
}

TEST_F(RunnerTest, ClockMovesTheWallClock) {
    Outcome outcome = RunScript("expect /clock == \"2026-01-01T09:00:00.000000Z\"\n"
                                "clock +3600\n"
                                "expect /clock contains T10:00:00\n"
                                "clock -7200\n"
                                "expect /clock contains T08:00:00\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
}

TEST_F(RunnerTest, RegisteredCommandsRunInOrderAndTheirErrorsNameTheLine) {
    ScriptCommands::Register(
        "test-spawn", {{"NAME", ArgKind::Word}},
        [](const std::vector<std::string>& args, runner::ScriptContext&) { GameObject::Create(args[0]); });
    ScriptCommands::Register("test-explode", {}, [](const std::vector<std::string>&, runner::ScriptContext&) {
        throw std::runtime_error("boom");
    });
    Outcome outcome = RunScript("test-spawn Lamp\nexpect /scenes/Home/1/name == Lamp\ntest-explode\nwait 1\n");
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "line 3: test-explode: boom\n");
    EXPECT_EQ(ReadDump()["frame"], 0);
}

TEST_F(RunnerTest, SeedReachesTheWorld) {
    auto dumpSeed = [] {
        TestContent();
        StateDump::AddSection("seed", [] { return Json(platform::Random::Range(0, 1000000)); });
    };
    auto seedOf = [&](const std::string& seed) {
        std::vector<std::string> args = {"--seed", seed, "--seconds", "0", "--dump", Path("dump.json")};
        EXPECT_EQ(Run(args, dumpSeed).code, 0);
        return ReadDump()["seed"];
    };
    EXPECT_EQ(seedOf("7"), seedOf("7"));
    EXPECT_NE(seedOf("7"), seedOf("8"));
}

TEST_F(RunnerTest, EchoLevelIsRestoredAfterARun) {
    Log::SetEchoLevel(LogLevel::Error);
    Run({"--seconds", "0"});
    EXPECT_EQ(Log::EchoLevel(), LogLevel::Error);
}

TEST_F(RunnerTest, ASecondRunOnTheSameDataFolderIsRefusedBeforeItsFirstFrame) {
    std::filesystem::create_directories(Path("data"));
    // What a first runner holds while it plays.
    auto held = platform::FolderLock::TryLock(Path("data"));
    ASSERT_NE(held, nullptr);
    bool booted = false;
    Outcome outcome = Run({"--seconds", "1", "--dump", Path("dump.json")}, [&] { booted = true; });
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.err, "brakmoor: data folder " + Path("data") + " is in use by another process\n");
    EXPECT_FALSE(booted);
    EXPECT_FALSE(std::filesystem::exists(Path("dump.json")));
    held.reset();
    EXPECT_EQ(Run({"--seconds", "0"}).code, 0) << "free again once the first run ends";
}

TEST_F(RunnerTest, DumpsFollowLinksAndWriteDevicesInPlace) {
    std::filesystem::create_directories(Path("out"));
    std::filesystem::create_symlink("out/state.json", Path("latest.json"));
    std::filesystem::create_symlink("out/mid.json", Path("mid.json"));
    ASSERT_EQ(Run({"--script", Write("play.txt", "frames 2\ndump " + Path("mid.json") + "\nframes 1\n"), "--dump",
                   Path("latest.json")})
                  .code,
              0);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("latest.json")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("mid.json")));
    EXPECT_EQ(ReadDump("out/mid.json")["frame"], 2);
    EXPECT_EQ(ReadDump("out/state.json")["frame"], 3);

    // Device nodes made here, with the numbers of the null and the full device.
    if (::mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(Path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "device nodes cannot be made here (needs root)";
    }
    EXPECT_EQ(Run({"--seconds", "0", "--dump", Path("null")}).code, 0);
    EXPECT_TRUE(std::filesystem::is_character_file(Path("null")));
    Outcome full = Run({"--seconds", "0", "--dump", Path("full")});
    EXPECT_EQ(full.code, 1) << "a dump that did not fit is a failure";
    EXPECT_NE(full.err.find("cannot write the state dump '" + Path("full") + "': No space left on device"),
              std::string::npos)
        << full.err;
    EXPECT_TRUE(std::filesystem::is_character_file(Path("full")));
}

TEST_F(RunnerTest, ScriptsOverTheSizeLimitAreRefusedAndAByteOrderMarkIsSkipped) {
    {
        std::ofstream big(Path("big.txt"));
        const std::string line(1023, '#');
        for (int i = 0; i < 16 * 1024 + 1; ++i) {
            big << line << "\n";
        }
    }
    Outcome outcome = Run({"--script", Path("big.txt")});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.err, "cannot read the script '" + Path("big.txt") + "': it is larger than 16 MiB\n");

    Outcome marked = RunScript("\xEF\xBB\xBFwait 1\nexpect /frame == 30\n");
    EXPECT_EQ(marked.code, 0) << marked.err;
}

TEST_F(RunnerTest, RunningOutOfMemoryEndsWithAMessageAndExitOne) {
    ScriptCommands::Register("test-hog", {},
                             [](const std::vector<std::string>&, runner::ScriptContext&) { throw std::bad_alloc(); });
    Outcome command = RunScript("wait 1\ntest-hog\n");
    EXPECT_EQ(command.code, 1);
    EXPECT_EQ(command.err, "brakmoor: out of memory at frame 30\n");

    runner::ScriptCommand checked{{},
                                  [](const std::vector<std::string>&, runner::ScriptContext&) {},
                                  [](const std::vector<std::string>&) { throw std::bad_alloc(); }};
    ScriptCommands::Register("test-hungry-check", checked);
    Outcome parse = RunScript("test-hungry-check\n");
    EXPECT_EQ(parse.code, 1) << "not a bad script";
    EXPECT_EQ(parse.err, "brakmoor: out of memory\n");

    // In a frame, where the engine would log an ordinary exception and go on.
    auto hungry = [] {
        TestContent();
        SceneManager::Register("Hungry", [] { GameObject::Create("Hog").AddComponent<Hog>(); });
    };
    Outcome frame = Run({"--scene", "Hungry", "--seconds", "1"}, hungry);
    EXPECT_EQ(frame.code, 1);
    EXPECT_EQ(frame.err, "brakmoor: out of memory at frame 3\n");
}

TEST_F(RunnerTest, FpsFixesTheStepAndTheGamesRequestIsOnlyRecorded) {
    auto asking = [](int fps) {
        return [fps] {
            TestContent();
            SceneManager::Register("Asking",
                                   [fps] { GameObject::Create("Root").AddComponent<FrameRateAsker>().fps = fps; });
        };
    };
    ASSERT_EQ(Run({"--scene", "Asking", "--fps", "60", "--seconds", "2", "--dump", Path("dump.json")}, asking(30)).code,
              0);
    Json dump = ReadDump();
    EXPECT_EQ(dump["frame"], 120);
    EXPECT_EQ(dump["frameRate"], 60);
    EXPECT_EQ(dump["requestedFrameRate"], 30);

    // Without --fps the game's request rules, from the frame after it was made.
    ASSERT_EQ(Run({"--scene", "Asking", "--seconds", "2", "--dump", Path("dump.json")}, asking(10)).code, 0);
    dump = ReadDump();
    EXPECT_EQ(dump["frame"], 21);
    EXPECT_EQ(dump["frameRate"], 10);
    EXPECT_EQ(dump["requestedFrameRate"], 10);

    ASSERT_EQ(Run({"--fps", "1", "--seconds", "5", "--dump", Path("dump.json")}, content::RegisterAll).code, 0);
    EXPECT_EQ(ReadDump()["frame"], 5) << "the game's own start-up asks for 30";
    EXPECT_EQ(ReadDump()["requestedFrameRate"], 30);
}

TEST_F(RunnerTest, AClockWithAnOffsetIsTakenAsUtc) {
    ASSERT_EQ(Run({"--clock", "2026-01-01T10:30:00+01:30", "--seconds", "0", "--dump", Path("dump.json")}).code, 0);
    EXPECT_EQ(ReadDump()["clock"], "2026-01-01T09:00:00.000000Z");
}

TEST_F(RunnerTest, OneScriptRunTwiceGivesByteIdenticalDumps) {
    const std::string script = "wait 2.5\napp blur\nframes 7\nclock +3600\napp focus\nwait 1\n"
                               "dump " +
                               Path("mid.json") + "\nwait 0.5\napp quit\n";
    std::string dumps[2];
    for (std::string& dump : dumps) {
        std::filesystem::remove_all(Path("data"));
        std::vector<std::string> args = {
            "--script", Write("play.txt", script), "--dump", Path("dump.json"), "--seed", "42", "--log-level", "none"};
        ASSERT_EQ(Run(args, content::RegisterAll).code, 0);
        std::ifstream in(Path("dump.json"), std::ios::binary);
        std::ifstream mid(Path("mid.json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf() << mid.rdbuf();
        dump = text.str();
    }
    EXPECT_GT(dumps[0].size(), 1000u);
    EXPECT_EQ(dumps[0], dumps[1]);
}

} // namespace

// What stands where the saves go is checked before the first frame: a run that could not save would start
// half-built and lose every change.
TEST_F(RunnerTest, ASaveFolderThatCannotBeUsedIsRefusedNamingIt) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> make;
        std::string message;
    };
    const Case cases[] = {
        {"a dangling link as the data folder",
         [](const fs::path& data) { fs::create_symlink(data.string() + "-gone", data); }, "it is a link to '"},
        {"a file where the save folder goes",
         [](const fs::path& data) {
             fs::create_directories(data);
             std::ofstream(data / "Brakmoor") << "x";
         },
         "cannot use the save folder '"},
        {"a folder as the progress record",
         [](const fs::path& data) { fs::create_directories(data / "Brakmoor" / "NewPlayerData.sav"); },
         "cannot read the progress record '"},
        {"a folder as the backup",
         [](const fs::path& data) { fs::create_directories(data / "Brakmoor" / "NewPlayerData_Backup.sav"); },
         "NewPlayerData_Backup.sav': it is a folder"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = Path("data" + std::to_string(n++));
        c.make(data);
        bool booted = false;
        Outcome outcome = Run({"--data", data.string(), "--seconds", "1"}, [&] { booted = true; });
        EXPECT_EQ(outcome.code, 2) << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_NE(outcome.err.find(data.string()), std::string::npos) << outcome.err;
        EXPECT_FALSE(booted);
    }
}

// Two data folders sharing one save folder through a link would write the same saves under each other.
TEST_F(RunnerTest, TheLockIsTakenOnTheSaveFolderWhereItReallyIs) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("shared"));
    for (const char* data : {"one", "two"}) {
        fs::create_directories(Path(data));
        fs::create_symlink(Path("shared"), Path(std::string(data) + "/Brakmoor"));
    }
    auto held = platform::FolderLock::TryLock(fs::canonical(Path("one/Brakmoor")));
    ASSERT_NE(held, nullptr) << "what the run on 'one' holds";
    Outcome outcome = Run({"--data", Path("two"), "--seconds", "1"});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.err,
              "brakmoor: save folder " + fs::canonical(Path("shared")).string() + " is in use by another process\n");
    held.reset();
    EXPECT_EQ(Run({"--data", Path("two"), "--seconds", "0"}).code, 0);
}

TEST_F(RunnerTest, TemporariesOfKilledRunsAreRemovedAtStart) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("data/Brakmoor/TaskListener"));
    const char* stale[] = {"data/Brakmoor/NewPlayerData.sav.tmp.aB3dE6", "data/Brakmoor/TaskListener/1.sav.tmp.zZ9yY8",
                           "data/prefs.json.tmp.qwerty"};
    for (const char* name : stale) {
        std::ofstream(Path(name)) << "{";
    }
    std::ofstream(Path("data/keep.tmp.qwerty")) << "mine";
    ASSERT_EQ(Run({"--seconds", "0"}).code, 0);
    for (const char* name : stale) {
        EXPECT_FALSE(fs::exists(Path(name))) << name;
    }
    EXPECT_TRUE(fs::exists(Path("data/keep.tmp.qwerty")));
}

TEST_F(RunnerTest, AHugeBadScriptLineIsEchoedOnlyInPart) {
    const std::string huge(1 << 20, 'w');
    Outcome outcome = RunScript("wait 1\n" + huge + "\n");
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.err.find("play.txt:2: unknown command 'www"), std::string::npos);
    EXPECT_NE(outcome.err.find("more characters)"), std::string::npos);
    EXPECT_LT(outcome.err.size(), 1000u);
}

// As a normal user: a read-only data folder, a read-only save folder and an unreadable record. Run as root
// here, the case is played by a child that gives its rights up first (root could write anywhere).
TEST_F(RunnerTest, WhatANormalUserCannotWriteOrReadIsRefusedNamingIt) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path& data)> make;
        std::string message;
    };
    const Case cases[] = {
        {"a read-only data folder",
         [](const fs::path& data) {
             fs::create_directories(data);
             fs::permissions(data, fs::perms(0555));
         },
         "cannot create the save folder '"},
        {"a read-only save folder",
         [](const fs::path& data) {
             fs::create_directories(data / "Brakmoor");
             fs::permissions(data, fs::perms(0777));
             fs::permissions(data / "Brakmoor", fs::perms(0555));
         },
         "cannot write in the save folder '"},
        {"an unreadable record",
         [](const fs::path& data) {
             fs::create_directories(data / "Brakmoor");
             fs::permissions(data, fs::perms(0777));
             fs::permissions(data / "Brakmoor", fs::perms(0777));
             std::ofstream(data / "Brakmoor" / "NewPlayerData.sav") << "{}";
             fs::permissions(data / "Brakmoor" / "NewPlayerData.sav", fs::perms(0200));
         },
         "cannot read the progress record '"},
    };
    fs::permissions(Path(""), fs::perms(0755));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = Path("user" + std::to_string(n++));
        c.make(data);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // 65534: the customary unprivileged user and group.
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                ::_exit(99);
            }
            Outcome outcome = Run({"--data", data.string(), "--seconds", "0"});
            const std::string report = std::to_string(outcome.code) + "\n" + outcome.err;
            (void)!::write(pipeFds[1], report.data(), report.size());
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        std::string report;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            report.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not give up its rights";
        EXPECT_EQ(report.substr(0, 2), "2\n") << report;
        EXPECT_NE(report.find(c.message + data.string()), std::string::npos) << report;
        fs::permissions(data, fs::perms(0777));
    }
}
