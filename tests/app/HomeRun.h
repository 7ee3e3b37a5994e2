#pragma once
// HomeRun: the runner started as a player would on the temple ground: `brakmoor --scene Home` on a data
// folder of the caller's, with the game's assets, quiet, no extra seconds, and the dump written at exit.

#include "platform/host/StateDump.h"

#include <string>
#include <vector>

namespace app_tests {

// NOLINTNEXTLINE(bugprone-exception-escape): the implicit moves are noexcept; the check cannot see it
struct HomeRunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    // Empty when the runner left none.
    platform::StateDump::Json dump;
};

// The runner with the game's assets, quiet, the dump written at exit, on no particular scene. `folder`
// holds the dump and, unless `dataFolder` names another, the data folder ("data"); `options` come after
// the defaults.
HomeRunResult RunRunner(const std::string& folder, const std::vector<std::string>& options,
                        const std::string& dataFolder = {});

// The same started on the temple ground, with no extra seconds.
HomeRunResult RunHome(const std::string& folder, const std::vector<std::string>& options,
                      const std::string& dataFolder = {});

} // namespace app_tests
