#include "app/Monkey.h"

#include "app/DumpReading.h"
#include "app/Numbers.h"
#include "app/RunLimits.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace runner {

namespace {

using Json = platform::StateDump::Json;
using dump::Flag;
using dump::Int;
using dump::Member;
using dump::Text;

constexpr float ScreenWidth = 1080;
// Percent of the actions after which the saves are read as after a kill.
constexpr int KillChance = 3;
constexpr float ScreenHeight = 1920;
// The game's own ways between scenes and panels, pressed now and then among the random taps.
const std::array<const char*, 12> Buttons = {
    "HomeRoot/Canvas/Hud/BottomBar/Bar/TargetBtn",
    "HomeRoot/Canvas/Hud/BottomBar/Bar/BelieverBtn",
    "HomeRoot/Canvas/Hud/BottomBar/Bar/ShopBtn",
    "HomeRoot/Canvas/Hud/BottomBar/Bar/BuildBtn",
    "HomeRoot/Canvas/Hud/TopRight/PhotoBtn",
    "HomeRoot/Canvas/Hud/TopRight/SettingBtn",
    "HomeRoot/Scene/Cat",
    "HomeRoot/Scene/Pimo",
    "HomeRoot/Scene/God",
    "HomeRoot/Canvas/TargetUI/StoryBtn",
    "DressingRoomRoot/Canvas/DressingPanel/PimoBtn",
    "DressingRoomPimoRoot/Canvas/DressingPanel/CatBtn",
};

class Soak {
public:
    Soak(ScriptContext& context, double seconds)
        : context_(context), host_(context.host()), rng_(context.host().Options().seed ^ 0x6d6f6e6b6579ULL),
          seconds_(seconds), start_(platform::Time::unscaledTime),
          errors_(platform::Log::Count(platform::LogLevel::Error)) {}

    void Run() {
        Json before = platform::StateDump::CaptureSections();
        long long actions = 0;
        while (Elapsed() < seconds_ && !host_.QuitRequested()) {
            Act();
            ++actions;
            const Json now = platform::StateDump::CaptureSections();
            Check(before, now);
            // A kill leaves the saves as they stand between two frames: now and then, read them as the next
            // start would.
            if (std::uniform_int_distribution<int>(0, 99)(rng_) < KillChance) {
                const std::string problem =
                    Monkey::SavesProblem(host_.Options().dataFolder, Int(Member(now, "record"), "level"));
                if (!problem.empty()) {
                    Fail("after a kill now, " + problem, now);
                }
            }
            before = now;
        }
        context_.out() << "monkey: " << actions << " actions in " << static_cast<long long>(Elapsed())
                       << " s of game time, every rule held\n";
    }

private:
    ScriptContext& context_;
    platform::Host& host_;
    std::mt19937_64 rng_;
    double seconds_;
    double start_;
    std::size_t errors_;
    double maskSince_ = -1;
    double clockMoved_ = 0;

    double Elapsed() const { return platform::Time::unscaledTime - start_; }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }
    std::string Number(float value) const { return std::to_string(value); }

    void Do(const std::string& command, const std::vector<std::string>& args) {
        const ScriptCommand* found = ScriptCommands::Find(command);
        if (found == nullptr) {
            throw std::logic_error("the soak needs the script command '" + command + "'");
        }
        try {
            found->run(args, context_);
        } catch (const ScriptFailure&) {
            // A press on nothing, an object gone: random input misses as often as not.
        }
    }

    void Act() {
        const int pick = std::uniform_int_distribution<int>(0, 99)(rng_);
        if (pick < 45) {
            Do("tap-at", {Number(Uniform(0, ScreenWidth)), Number(Uniform(0, ScreenHeight))});
        } else if (pick < 60) {
            Do("drag-at", {Number(Uniform(0, ScreenWidth)), Number(Uniform(0, ScreenHeight)),
                           Number(Uniform(-700, 700)), Number(Uniform(-900, 900))});
        } else if (pick < 75) {
            Do("tap", {Buttons[std::uniform_int_distribution<std::size_t>(0, Buttons.size() - 1)(rng_)]});
        } else if (pick < 79) {
            Do("back", {});
        } else if (pick < 81) {
            Do("app", {"pause"});
            Do("frames", {"2"});
            Do("app", {"resume"});
        } else if (pick < 83) {
            Do("app", {"blur"});
            Do("frames", {"2"});
            Do("app", {"focus"});
        } else if (pick < 85) {
            // Time away, now and then a clock set back; a day either way at most over the whole soak.
            const float jump = Uniform(-600, 3600);
            if (std::abs(clockMoved_ + jump) < 24 * 3600) {
                clockMoved_ += jump;
                Do("clock", {(jump < 0 ? "" : "+") + Number(jump)});
            }
        }
        host_.RunFor(Uniform(0.05f, 3));
    }

    [[noreturn]] void Fail(const std::string& rule, const Json& now) const {
        Json state = {{"scene", Member(now, "scene")},
                      {"record", Member(now, "record")},
                      {"quests", Member(now, "quests")},
                      {"fade", Member(now, "fade")}};
        // The record's big members say little about a broken rule.
        for (const char* noise : {"sceneObjectData", "CatEditableObjData", "PimoPosAndDir", "otherBelievers"}) {
            if (state["record"].is_object()) {
                state["record"].erase(noise);
            }
        }
        context_.Fail("at frame " + std::to_string(platform::Time::frameCount) + ": " + rule + "; state " +
                      state.dump());
    }

    void Check(const Json& before, const Json& now) {
        const std::string broken = Monkey::Broken(before, now);
        if (!broken.empty()) {
            Fail(broken, now);
        }
        const std::size_t errors = platform::Log::Count(platform::LogLevel::Error);
        if (errors != errors_) {
            std::string last;
            for (const auto& line : platform::Log::Recent(platform::StateDump::LogLines)) {
                if (line.level == platform::LogLevel::Error) {
                    last = line.text;
                }
            }
            Fail("an error was logged: " + last, now);
        }
        const bool masked = Flag(Member(now, "fade"), "inputMask");
        if (!masked) {
            maskSince_ = -1;
        } else if (maskSince_ < 0) {
            maskSince_ = Elapsed();
        } else if (Elapsed() - maskSince_ > Monkey::MaskLimit) {
            Fail("the input mask has been on for " + std::to_string(static_cast<int>(Elapsed() - maskSince_)) + " s",
                 now);
        }
    }
};

void CheckSeconds(const std::vector<std::string>& args) {
    const auto seconds = Numbers::Decimal(args[0]);
    if (!seconds || *seconds <= 0 || *seconds > RunLimits::MaxGameSeconds) {
        throw std::invalid_argument("'" + args[0] + "' is not a number of game seconds above 0, at most " +
                                    RunLimits::MaxGameSecondsText);
    }
}

void RunMonkey(const std::vector<std::string>& args, ScriptContext& context) {
    Soak(context, *Numbers::Decimal(args[0])).Run();
}

} // namespace

std::string Monkey::Broken(const Json& before, const Json& now) {
    const Json& record = Member(now, "record");
    if (record.is_object()) {
        if (Int(record, "money") < 0) {
            return "money is negative: " + std::to_string(Int(record, "money"));
        }
        const Json& earlier = Member(before, "record");
        if (earlier.is_object() && Int(record, "level") < Int(earlier, "level")) {
            return "the level fell from " + std::to_string(Int(earlier, "level")) + " to " +
                   std::to_string(Int(record, "level"));
        }
        const Json& owned = Member(record, "ownedBuilding");
        for (const auto& [id, placed] : Member(record, "onSceneBuilding").items()) {
            const int have = owned.is_object() && owned.contains(id) ? owned[id].get<int>() : 0;
            if (placed.is_number() && placed.get<int>() > have) {
                return "building " + id + " is placed " + std::to_string(placed.get<int>()) + " times but owned " +
                       std::to_string(have);
            }
        }
    }
    const Json& quests = Member(now, "quests");
    const Json& list = Member(quests, "quests");
    if (list.is_array() && !list.empty()) {
        int notReceived = 0;
        int waiting = 0;
        for (const Json& q : list) {
            const std::string name = Text(q, "state");
            notReceived += name != "Received" ? 1 : 0;
            waiting += name == "ChangeToCompleted" || name == "Completed" ? 1 : 0;
        }
        if (Int(quests, "unCompletedTask") != notReceived || Int(quests, "UnGetAwardTask") != waiting) {
            return "page " + Member(quests, "page").dump() + " counts " +
                   std::to_string(Int(quests, "unCompletedTask")) + " open and " +
                   std::to_string(Int(quests, "UnGetAwardTask")) + " to claim, its quests " +
                   std::to_string(notReceived) + " and " + std::to_string(waiting);
        }
    }
    return "";
}

std::string Monkey::SavesProblem(const std::string& dataFolder, int level) {
    namespace fs = std::filesystem;
    const fs::path saves = fs::path(dataFolder) / "Brakmoor";
    std::error_code ec;
    if (!fs::is_directory(saves, ec)) {
        return ""; // nothing saved yet: the next start is a new player's
    }
    for (auto it = fs::recursive_directory_iterator(saves, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".sav") {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        const Json file = Json::parse(in, nullptr, false);
        if (file.is_discarded()) {
            return "the save " + it->path().lexically_relative(dataFolder).string() + " does not read as JSON";
        }
        if (it->path().filename() == "NewPlayerData.sav") {
            const Json& record = Member(file, "PlayerData");
            // The record is saved a moment after the level rises, so it may stand one behind.
            if (!record.is_object() || Int(record, "money", -1) < 0 || Int(record, "level", -1) < level - 1 ||
                Int(record, "level", -1) > level) {
                return "the record on disk does not hold a level of " + std::to_string(level) +
                       " or the one before and a money of 0 or more: " + Member(record, "level").dump() + ", " +
                       Member(record, "money").dump();
            }
        }
    }
    return ec ? "the saves cannot be listed: " + ec.message() : "";
}

void Monkey::Register() {
    ScriptCommands::Register("monkey", {{{"SECONDS", ArgKind::Duration}}, RunMonkey, CheckSeconds});
}

} // namespace runner
