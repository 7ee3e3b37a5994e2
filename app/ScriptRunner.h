#pragma once
// ScriptRunner: runs a parsed Script against a host, line by line, each command through its handler in
// ScriptCommands.
//
// Built-in commands: wait, frames, app, clock, dump, expect, log-expect (RegisterBuiltIns).

#include "app/Script.h"
#include "app/ScriptCommands.h"
#include "platform/host/StateDump.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class Host;
}

namespace runner {

class ScriptRunner;

// A failed expectation or a command that could not do its work; the runner exits with 1.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a command handler sees while its line runs.
class ScriptContext {
public:
    ScriptContext(ScriptRunner& runner, const ScriptLine& line) : runner_(runner), line_(line) {}

    platform::Host& host() const;
    std::ostream& out() const;
    const ScriptLine& line() const { return line_; }
    // The state dump as the line sees it; lines of `expect` in a row share one capture.
    const platform::StateDump::Json& Dump() const;
    // Whether a log line holding `text` was written since the runner started. The texts of log-expect lines
    // are watched from the start; any other text is looked up in the log's kept lines.
    bool LogSeen(const std::string& text) const;
    // Ends the run as failed: "line N: <command> failed: <detail>". Handlers fail this way; any other
    // exception also ends the run, as "line N: <command>: <message>".
    [[noreturn]] void Fail(const std::string& detail) const;
    // A quit was queued; the runner makes sure a frame delivers it before the run ends.
    void NoteQuitAsked() const;

private:
    ScriptRunner& runner_;
    const ScriptLine& line_;
};

class ScriptRunner {
public:
    // Construct before the host boots, so log-expect sees the boot's log lines.
    ScriptRunner(const Script& script, platform::Host& host, std::ostream& out);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs every line in order; throws ScriptFailure at the first failing line.
    void Run();
    // Delivers a quit the script asked for but no frame has carried yet.
    void Finish();

    platform::Host& host() const { return host_; }
    std::ostream& out() const { return out_; }
    bool LogSeen(const std::string& text) const;
    void NoteQuitAsked() { quitAsked_ = true; }
    // Captured at most once between two lines that can change the game.
    const platform::StateDump::Json& CapturedDump();

    // Registers the built-in commands with ScriptCommands.
    static void RegisterBuiltIns();

private:
    const Script& script_;
    platform::Host& host_;
    std::ostream& out_;
    std::map<std::string, bool> watched_; // log-expect texts, and whether a line has held them
    int sink_ = 0;
    bool quitAsked_ = false;
    std::optional<platform::StateDump::Json> dump_;
};

} // namespace runner
