#pragma once
// RunnerCall: runs `brakmoor` in-process with the real content, as its command line would, and hands back
// the exit code with what it wrote to standard output and standard error.

#include "app/Runner.h"
#include "content/Content.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct RunnerOutput {
    int code;
    std::string out;
    std::string err;
};

// ARGS are the arguments after the program's name.
inline RunnerOutput RunBrakmoorCapturing(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    argv.reserve(args.size() + 1);
    argv.push_back("brakmoor");
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream errors;
    const int code = runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, errors, content::RegisterAll);
    return {code, out.str(), errors.str()};
}

inline int RunBrakmoorWith(const std::vector<std::string>& args, std::string& err) {
    RunnerOutput run = RunBrakmoorCapturing(args);
    err = std::move(run.err);
    return run.code;
}

} // namespace testing_support
