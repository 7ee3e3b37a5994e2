/*
 * Runs the game's runner inside the calling process and returns its exit code, both text streams
 * and the parsed state dump as one result. RunHome only puts the scene options in front of the
 * caller's and passes the call on to RunRunner, which builds the full argument list and does the
 * work. No exit code is treated as an error here; judging it is left to the caller.
 */
#include "tests/app/HomeRun.h"

#include "app/Runner.h"
#include "content/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app_tests {

HomeRunResult RunRunner(const std::string& folder, const std::vector<std::string>& options,
                        const std::string& dataFolder) {
    const std::string dumpFile = folder + "/dump.json";
    std::vector<std::string> args = {"brakmoor",
                                     "--data",
                                     dataFolder.empty() ? folder + "/data" : dataFolder,
                                     "--assets",
                                     std::string(BRAKMOOR_SOURCE_DIR) + "/assets",
                                     "--log-level",
                                     "none",
                                     "--dump",
                                     dumpFile};
    args.insert(args.end(), options.begin(), options.end());
    // The pointers borrow the strings in `args`, so the list has to be complete before this point.
    std::vector<const char*> argv;
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    HomeRunResult result;
    result.exitCode = runner::RunBrakmoor(static_cast<int>(argv.size()), argv.data(), out, err, content::RegisterAll);
    result.out = out.str();
    result.err = err.str();
    // A run that stops early may leave no dump, and parsing a file that is not there would throw
    // and hide the exit code and error text already gathered.
    if (std::filesystem::exists(dumpFile)) {
        std::ifstream in(dumpFile);
        result.dump = platform::StateDump::Json::parse(in);
    }
    return result;
}

HomeRunResult RunHome(const std::string& folder, const std::vector<std::string>& options,
                      const std::string& dataFolder) {
    std::vector<std::string> all = {"--scene", "Home", "--seconds", "0"};
    all.insert(all.end(), options.begin(), options.end());
    return RunRunner(folder, all, dataFolder);
}

} // namespace app_tests
