/*
 * Keeps the script commands in one map, keyed by name, that all the methods here reach through
 * Commands(). Register checks a definition before storing it, and the lookups read the stored one,
 * so parsing, usage texts and running agree on the same arguments.
 */
#include "app/ScriptCommands.h"

#include <map>
#include <stdexcept>

namespace runner {

namespace {
// The map is built on the first call, so registering works even while other static objects are
// still being initialised.
std::map<std::string, ScriptCommand>& Commands() {
    static std::map<std::string, ScriptCommand> commands;
    return commands;
}
} // namespace

void ScriptCommands::Register(const std::string& name, ScriptCommand command) {
    // A name must be readable as one bare word: whitespace would split it, and # or a quote could
    // be taken for a comment or quoted text.
    if (name.empty() || name.find_first_of(" \t#\"") != std::string::npos) {
        throw std::invalid_argument("'" + name + "' cannot name a script command");
    }
    if (!command.run) {
        throw std::invalid_argument("script command '" + name + "' needs a handler");
    }
    for (std::size_t i = 0; i < command.args.size(); ++i) {
        const bool last = i + 1 == command.args.size();
        if (command.args[i].kind == ArgKind::Rest && !last) {
            throw std::invalid_argument("script command '" + name + "': only the last argument may take the rest");
        }
        // Comparing neighbours is enough: wherever a required argument follows an optional one,
        // some adjacent pair has that order.
        if (!last && command.args[i].optional && !command.args[i + 1].optional) {
            throw std::invalid_argument("script command '" + name + "': optional arguments must come last");
        }
    }
    // Replacing a command assigns into the same map entry, so pointers from Find stay valid but
    // show the new definition.
    Commands()[name] = std::move(command);
}

void ScriptCommands::Register(const std::string& name, std::vector<ScriptArg> args, ScriptHandler run) {
    Register(name, ScriptCommand{std::move(args), std::move(run), {}});
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) {
    auto it = Commands().find(name);
    return it != Commands().end() ? &it->second : nullptr;
}

std::vector<std::string> ScriptCommands::Names() {
    std::vector<std::string> names;
    for (const auto& [name, command] : Commands()) {
        names.push_back(name);
    }
    return names;
}

std::string ScriptCommands::Usage(const std::string& name) {
    const ScriptCommand* command = Find(name);
    std::string usage = name;
    if (command == nullptr) {
        return usage;
    }
    for (const auto& arg : command->args) {
        usage += " " + (arg.optional ? "[" + arg.name + "]" : arg.name);
    }
    return usage;
}

} // namespace runner
