#pragma once
// Script: a runner script parsed whole before anything runs. One command a line, `#` starts a comment
// (at the start of a line or after whitespace, outside quotes), blank lines are skipped. Every line is
// checked against the command registry, so a typo fails before the first frame.

#include "platform/core/Errors.h"

#include <optional>
#include <string>
#include <vector>

namespace runner {

struct ScriptLine {
    int number = 0;      // 1-based line in the file
    std::string command; // first word
    std::vector<std::string> args;
    std::string text; // the command as written, without its comment
};

// Every bad line of a script, each as "FILE:N: message", one a line in what().
class ScriptError : public platform::Error {
public:
    explicit ScriptError(std::vector<std::string> problems);
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

class Script {
public:
    // Throws ScriptError listing every bad line; `file` names the script in the messages.
    static Script Parse(const std::string& text, const std::string& file);
    // Reads and parses a file; a missing or unreadable file is a ScriptError too.
    static Script Load(const std::string& path);

    const std::string& File() const { return file_; }
    const std::vector<ScriptLine>& Lines() const { return lines_; }

    // What is wrong with a JSON pointer ("/record/money"), or nothing when it is well formed.
    static std::optional<std::string> PointerProblem(const std::string& pointer);

private:
    std::string file_;
    std::vector<ScriptLine> lines_;
};

} // namespace runner
