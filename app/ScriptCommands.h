#pragma once
// ScriptCommands: the registry of script commands: each command's arguments, its handler and its parse-time
// checks. The script reader looks commands up here while it checks a script; the script runner runs them.
// The registry is code, not world state: it stays across worlds. Register from a function the runner
// calls (ScriptRunner::RegisterBuiltIns, UiCommands::Register, ...), not from a static initialiser alone:
// an object file of a static library that nothing references is never linked in.

#include <functional>
#include <string>
#include <vector>

namespace runner {

class ScriptContext;

// How an argument is read and checked while the script is parsed.
enum class ArgKind {
    Word,     // any single word (or "quoted words")
    Number,   // a finite number, sign allowed
    Duration, // a number of 0 or more
    Count,    // a whole number of 0 or more
    Pointer,  // a JSON pointer
    Rest,     // the rest of the line as written (last argument only)
};

struct ScriptArg {
    std::string name; // shown in the usage: "S", "PATH", "focus|blur"
    ArgKind kind = ArgKind::Word;
    bool optional = false; // only trailing arguments may be optional
};

using ScriptHandler = std::function<void(const std::vector<std::string>& args, ScriptContext& context)>;

struct ScriptCommand {
    std::vector<ScriptArg> args;
    ScriptHandler run;
    // Further checks while parsing; throw std::invalid_argument (or any std::exception) with the message.
    std::function<void(const std::vector<std::string>& args)> check;
};

class ScriptCommands {
public:
    // Adds a command (or replaces one of that name); std::invalid_argument for a bad name or definition.
    static void Register(const std::string& name, ScriptCommand command);
    static void Register(const std::string& name, std::vector<ScriptArg> args, ScriptHandler run);
    static const ScriptCommand* Find(const std::string& name);
    static std::vector<std::string> Names();
    // "drag PATH DX DY", "dump [FILE]".
    static std::string Usage(const std::string& name);
};

} // namespace runner
