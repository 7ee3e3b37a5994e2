#pragma once
// RunnerCall: runs `brakmoor` in-process with the real content, as its command line would, and hands back
// the exit code with what it wrote to standard error.

#include "app/Runner.h"
#include "content/Content.h"

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline int RunBrakmoorWith(const std::vector<std::string>& args, std::string& err) {
    std::vector<const char*> argv;
    argv.reserve(args.size() + 1);
    argv.push_back("brakmoor");
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream errors;
    const int code = runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, errors, content::RegisterAll);
    err = errors.str();
    return code;
}

} // namespace testing_support
