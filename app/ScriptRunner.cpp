#include "app/ScriptRunner.h"

#include "app/Expectation.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace runner {

using platform::Host;

namespace {

constexpr const char* AppEvents = "focus|blur|pause|resume|quit";

double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::optional<std::string> Optional(const std::vector<std::string>& args, std::size_t index) {
    return index < args.size() ? std::optional<std::string>(args[index]) : std::nullopt;
}

// log-expect text may be quoted to keep leading spaces or a '#'.
std::string LogText(const std::string& raw) {
    if (!raw.empty() && raw.front() == '"') {
        auto value = Expectation::ParseValue(raw);
        if (value.is_string()) {
            return value.get<std::string>();
        }
    }
    return raw;
}

void Wait(const std::vector<std::string>& args, ScriptContext& context) {
    context.host().RunFor(Number(args[0]));
}

void Frames(const std::vector<std::string>& args, ScriptContext& context) {
    const long count = std::strtol(args[0].c_str(), nullptr, 10);
    for (long i = 0; i < count && !context.host().QuitRequested(); ++i) {
        context.host().Step();
    }
}

void CheckAppEvent(const std::vector<std::string>& args) {
    const std::string& e = args[0];
    if (e != "focus" && e != "blur" && e != "pause" && e != "resume" && e != "quit") {
        throw std::invalid_argument("unknown event '" + e + "' (use " + AppEvents + ")");
    }
}

void App(const std::vector<std::string>& args, ScriptContext& context);

void Clock(const std::vector<std::string>& args, ScriptContext& context) {
    context.host().AdvanceClock(Number(args[0]));
}

void Dump(const std::vector<std::string>& args, ScriptContext& context) {
    if (args.empty()) {
        context.out() << context.Dump().dump(2, ' ', false, platform::StateDump::Json::error_handler_t::replace)
                      << "\n";
        context.out().flush();
        return;
    }
    platform::StateDump::WriteFile(args[0]);
}

void CheckExpect(const std::vector<std::string>& args) {
    Expectation::Parse(args[0], args[1], Optional(args, 2));
}

void Expect(const std::vector<std::string>& args, ScriptContext& context) {
    auto expectation = Expectation::Parse(args[0], args[1], Optional(args, 2));
    if (auto failure = expectation.Check(context.Dump())) {
        context.Fail(*failure);
    }
}

void LogExpect(const std::vector<std::string>& args, ScriptContext& context) {
    const std::string text = LogText(args[0]);
    if (!context.LogSeen(text)) {
        context.Fail("no log line contains '" + text + "'");
    }
}

void App(const std::vector<std::string>& args, ScriptContext& context) {
    Host& host = context.host();
    const std::string& e = args[0];
    if (e == "focus" || e == "blur") {
        host.Focus(e == "focus");
    } else if (e == "pause" || e == "resume") {
        host.Pause(e == "pause");
    } else {
        host.Quit();
        context.NoteQuitAsked();
    }
}

} // namespace

Host& ScriptContext::host() const {
    return runner_.host();
}
std::ostream& ScriptContext::out() const {
    return runner_.out();
}
bool ScriptContext::LogSeen(const std::string& text) const {
    return runner_.LogSeen(text);
}
void ScriptContext::NoteQuitAsked() const {
    runner_.NoteQuitAsked();
}

void ScriptContext::Fail(const std::string& detail) const {
    throw ScriptFailure("line " + std::to_string(line_.number) + ": " + line_.text + " failed: " + detail);
}

ScriptRunner::ScriptRunner(const Script& script, Host& host, std::ostream& out)
    : script_(script), host_(host), out_(out) {
    for (const auto& line : script_.Lines()) {
        if (line.command == "log-expect") {
            watched_[LogText(line.args.at(0))] = false;
        }
    }
    if (!watched_.empty()) {
        sink_ = platform::Log::AddSink([this](const platform::LogLine& logged) {
            for (auto& [text, seen] : watched_) {
                seen = seen || logged.text.find(text) != std::string::npos;
            }
        });
    }
}

ScriptRunner::~ScriptRunner() {
    if (sink_ != 0) {
        platform::Log::RemoveSink(sink_);
    }
}

void ScriptRunner::Run() {
    for (const auto& line : script_.Lines()) {
        const ScriptCommand* command = ScriptCommands::Find(line.command);
        ScriptContext context(*this, line);
        try {
            if (command == nullptr) {
                throw std::invalid_argument("the command is no longer registered");
            }
            // A copy: the handler may register commands, even its own name again.
            ScriptHandler run = command->run;
            // Only an expectation leaves the game as it was; anything else may change what a dump shows,
            // also after it took one itself.
            const bool keepsTheGame = line.command == "expect";
            if (!keepsTheGame) {
                dump_.reset();
            }
            run(line.args, context);
            if (!keepsTheGame) {
                dump_.reset();
            }
        } catch (const ScriptFailure&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            throw ScriptFailure("line " + std::to_string(line.number) + ": " + line.text + ": " + e.what());
        }
    }
}

void ScriptRunner::Finish() {
    // The quit event rides on the next frame; the application ends only once it has been delivered.
    if (quitAsked_ && !host_.QuitRequested()) {
        host_.Step();
    }
}

const platform::StateDump::Json& ScriptRunner::CapturedDump() {
    if (!dump_) {
        dump_ = platform::StateDump::Capture();
    }
    return *dump_;
}

const platform::StateDump::Json& ScriptContext::Dump() const {
    return runner_.CapturedDump();
}

bool ScriptRunner::LogSeen(const std::string& text) const {
    auto it = watched_.find(text);
    return it != watched_.end() ? it->second : platform::Log::Contains(text);
}

void ScriptRunner::RegisterBuiltIns() {
    ScriptCommands::Register("wait", {{{"S", ArgKind::Duration}}, Wait, {}});
    ScriptCommands::Register("frames", {{{"N", ArgKind::Count}}, Frames, {}});
    ScriptCommands::Register("app", {{{AppEvents, ArgKind::Word}}, App, CheckAppEvent});
    ScriptCommands::Register("clock", {{{"+S", ArgKind::Number}}, Clock, {}});
    ScriptCommands::Register("dump", {{{"FILE", ArgKind::Word, true}}, Dump, {}});
    ScriptCommands::Register(
        "expect",
        {{{"POINTER", ArgKind::Pointer}, {"OP", ArgKind::Word}, {"VALUE", ArgKind::Rest, true}}, Expect, CheckExpect});
    ScriptCommands::Register("log-expect", {{{"TEXT", ArgKind::Rest}}, LogExpect, {}});
}

} // namespace runner
