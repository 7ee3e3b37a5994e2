#include "app/Script.h"

#include "app/Numbers.h"
#include "app/RunLimits.h"
#include "app/ScriptCommands.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace runner {

namespace {

struct Token {
    std::string value;
    std::size_t start; // offset in the line, for the rest-of-line argument
};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Cuts the comment off a line; `#` counts only at the start or after whitespace, never inside quotes.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"' && (quoted || i == 0 || IsSpace(line[i - 1]))) {
            quoted = !quoted;
        } else if (!quoted && c == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    if (quoted) {
        throw std::invalid_argument("unterminated quoted text");
    }
    return line;
}

// Words split at whitespace; a word starting with a quote runs to the closing quote (\" and \\ escape).
std::vector<Token> Tokenize(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        Token token{"", i};
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                }
                token.value += line[i++];
            }
            ++i;
        } else {
            while (i < line.size() && !IsSpace(line[i])) {
                token.value += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

void CheckArg(const ScriptArg& arg, const std::string& value) {
    const std::optional<double> number = Numbers::Decimal(value);
    switch (arg.kind) {
    case ArgKind::Word:
    case ArgKind::Rest:
        return;
    case ArgKind::Number:
        if (!number) {
            throw std::invalid_argument("'" + value + "' is not a number");
        }
        return;
    case ArgKind::Duration:
        if (!number || *number < 0) {
            throw std::invalid_argument("'" + value + "' is not a number of seconds (0 or more)");
        }
        if (*number > RunLimits::MaxGameSeconds) {
            throw std::invalid_argument("'" + value + "' seconds are more than " + RunLimits::MaxGameSecondsText);
        }
        return;
    case ArgKind::Count: {
        int count = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || count < 0) {
            throw std::invalid_argument("'" + value + "' is not a whole number (0 or more)");
        }
        return;
    }
    case ArgKind::Pointer:
        if (auto problem = Script::PointerProblem(value)) {
            throw std::invalid_argument("bad JSON pointer '" + value + "': " + *problem);
        }
        return;
    }
}

std::string Plural(std::size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

ScriptLine ParseLine(int number, const std::string& raw) {
    ScriptLine line;
    line.number = number;
    line.text = Trim(StripComment(raw));
    if (line.text.empty()) {
        return line;
    }
    std::vector<Token> tokens = Tokenize(line.text);
    line.command = tokens.front().value;
    const ScriptCommand* command = ScriptCommands::Find(line.command);
    if (command == nullptr) {
        std::string known;
        for (const auto& name : ScriptCommands::Names()) {
            known += (known.empty() ? "" : ", ") + name;
        }
        throw std::invalid_argument("unknown command '" + line.command + "' (known: " + known + ")");
    }
    std::size_t required = 0;
    for (const auto& arg : command->args) {
        required += arg.optional ? 0 : 1;
    }
    const bool rest = !command->args.empty() && command->args.back().kind == ArgKind::Rest;
    const std::size_t given = tokens.size() - 1;
    if (given < required || (given > command->args.size() && !rest)) {
        throw std::invalid_argument(
            line.command + " takes " +
            (required == command->args.size() ? Plural(required, "argument")
                                              : "up to " + Plural(command->args.size(), "argument")) +
            ", got " + std::to_string(given) + " (usage: " + ScriptCommands::Usage(line.command) + ")");
    }
    for (std::size_t i = 0; i < command->args.size() && i < given; ++i) {
        const ScriptArg& arg = command->args[i];
        std::string value = arg.kind == ArgKind::Rest ? line.text.substr(tokens[i + 1].start) : tokens[i + 1].value;
        try {
            CheckArg(arg, value);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(line.command + ": " + e.what());
        }
        line.args.push_back(std::move(value));
    }
    if (command->check) {
        try {
            command->check(line.args);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            throw std::invalid_argument(line.command + ": " + e.what());
        }
    }
    return line;
}

constexpr std::size_t LongLine = 300;

// A message quoting a huge line (a megabyte on one line) is cut: its start is enough to find it.
std::string Shortened(const std::string& message) {
    constexpr std::size_t Limit = 400;
    if (message.size() <= Limit) {
        return message;
    }
    std::size_t cut = Limit;
    // Not inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return message.substr(0, cut) + "... (" + std::to_string(message.size() - cut) + " more characters)";
}

std::string JoinLines(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& p : problems) {
        text += (text.empty() ? "" : "\n") + p;
    }
    return text;
}

} // namespace

ScriptError::ScriptError(std::vector<std::string> problems)
    : platform::Error(JoinLines(problems)), problems_(std::move(problems)) {}

Script Script::Parse(const std::string& text, const std::string& file) {
    Script script;
    script.file_ = file;
    std::vector<std::string> problems;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(Bom) ? text.substr(Bom.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        try {
            ScriptLine line = ParseLine(number, raw);
            if (!line.command.empty()) {
                script.lines_.push_back(std::move(line));
            }
        } catch (const std::invalid_argument& e) {
            // Only a long line is cut: the message of a short one (the known commands, say) stays whole.
            const std::string message = raw.size() > LongLine ? Shortened(e.what()) : e.what();
            problems.push_back(file + ":" + std::to_string(number) + ": " + message);
        }
    }
    if (!problems.empty()) {
        throw ScriptError(std::move(problems));
    }
    return script;
}

Script Script::Load(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        throw ScriptError({"cannot read the script '" + path + "': no such file"});
    }
    if (std::filesystem::is_directory(path, ec)) {
        throw ScriptError({"cannot read the script '" + path + "': it is a folder"});
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ScriptError({"cannot read the script '" + path + "': " + std::strerror(errno)});
    }
    // Read in pieces up to the limit, so an endless file (a device, a pipe) is refused rather than read.
    std::string text;
    std::vector<char> buffer(65536);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > RunLimits::MaxScriptBytes) {
            throw ScriptError(
                {"cannot read the script '" + path + "': it is larger than " + RunLimits::MaxScriptBytesText});
        }
    }
    if (in.bad()) {
        throw ScriptError({"cannot read the script '" + path + "'"});
    }
    return Parse(text, path);
}

std::optional<std::string> Script::PointerProblem(const std::string& pointer) {
    if (pointer.empty()) {
        return std::nullopt;
    }
    if (pointer.front() != '/') {
        return "it must start with '/'";
    }
    for (std::size_t i = 0; i < pointer.size(); ++i) {
        if (pointer[i] == '~' && (i + 1 == pointer.size() || (pointer[i + 1] != '0' && pointer[i + 1] != '1'))) {
            return "'~' must be followed by 0 or 1";
        }
    }
    return std::nullopt;
}

} // namespace runner
